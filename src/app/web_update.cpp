// SPDX-License-Identifier: MIT
#include "app/web_update.h"

#include "app/program_restarter.h"
#include "app/signing_key.h"
#include "app/update_installer.h"
#include "app/update_package.h"
#include "app/version_number.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace kora {

// The result of one fetch(). Outcome starts as Failed, so any branch that does not set it reports
// a failure. Body is filled only on Ok; error holds the HTTP status line or the network's message.
struct WebUpdate::Fetched {
    enum Outcome { Ok, NotFound, Failed, TooLarge, Cancelled };
    Outcome outcome = Failed;
    QByteArray body;
    QString error;
};

namespace {

QUrl description_url_of(QString site) {
    while (site.endsWith(u'/')) {
        site.chop(1);
    }
    return QUrl(site + QLatin1StringView(update_description_path));
}

// Only http or https with a host passes. The empty URL used when the description names no package
// fails here.
bool is_web_address(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

}  // namespace

// m_log is built from the member m_program_dir, not from the moved-from parameter. This works
// because m_program_dir is declared before m_log.
WebUpdate::WebUpdate(const Settings& settings, QString program_dir, ProgramRestarter& restarter,
                     QObject* parent)
    : QObject(parent),
      m_program_dir(std::move(program_dir)),
      m_restarter(restarter),
      m_public_key_text(settings.guncelleme_acik_anahtari().trimmed()),
      m_description_url(description_url_of(settings.yapimci_sitesi())),
      m_log(m_program_dir) {}

// The disconnect comes first, so the abort's finished signal cannot reach the handler and emit
// finished() on a half-destroyed object.
WebUpdate::~WebUpdate() {
    if (m_reply) {
        // No step may end (and report) from inside the destructor.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

// Idle, Checking and Downloading have no notice of their own and give an empty string.
QString WebUpdate::notice() const {
    switch (m_state) {
        case State::NewVersion:
            return u"Yeni sürüm mevcut."_s;
        case State::UpToDate:
            return u"Yeni sürüm mevcut değil."_s;
        case State::NothingOnServer:
            return u"Sunucu da hiç bir güncelleme bulunamadı.."_s;
        case State::NoConnection:
            return u"Sunucu veya güncelleme bağlantısı kurulamadı"_s;
        case State::NoPackageFile:
            return u"Güncelleştirme için dosya bulunamadı."_s;
        case State::Verified:
            return u"Yeni sürümü bulundu"_s;
        case State::Installed:
            return u"Güncelleme tamamlandı ..."_s;
        case State::Refused:
        case State::Cancelled:
            return u"Güncelleme yüklemesi yapılamadı"_s;
        case State::Idle:
        case State::Checking:
        case State::Downloading:
            break;
    }
    return {};
}

// A second check is ignored while a request runs. After any ending state it starts over and clears
// the previous refusal and detail.
void WebUpdate::check() {
    if (m_state == State::Checking || m_state == State::Downloading) {
        return;
    }
    m_state = State::Checking;
    m_refusal = Refusal::None;
    m_detail.clear();
    m_log.write(u"Güncelleme denetleniyor: "_s + m_description_url.toString());
    fetch(m_description_url, m_limits.description_bytes,
          [this](const Fetched& fetched) { checked(fetched); });
}

// 404/410 means the server has no description (NothingOnServer). Any other network or HTTP failure
// means NoConnection.
void WebUpdate::checked(const Fetched& fetched) {
    switch (fetched.outcome) {
        case Fetched::Cancelled:
            return finish(State::Cancelled);
        case Fetched::Failed:
            return finish(State::NoConnection, fetched.error);
        case Fetched::NotFound:
            return finish(State::NothingOnServer, fetched.error);
        case Fetched::TooLarge:
            return refuse(UpdateRefused(Refusal::TooLarge,
                                        u"Güncelleme açıklaması %1 bayttan büyük; okunmadı."_s.arg(
                                            m_limits.description_bytes)));
        case Fetched::Ok:
            break;
    }
    const auto description = UpdateDescription::parse(fetched.body);
    if (!description) {
        return finish(State::NothingOnServer, u"Açıklamada sürüm yok."_s);
    }
    m_description = *description;
    const auto newer = compare_versions(m_description.surum, program_version);
    if (!newer) {
        return finish(State::NothingOnServer,
                      u"Açıklamadaki sürüm geçersiz: %1"_s.arg(m_description.surum));
    }
    // A server version equal to or older than the program's is reported as UpToDate, not as an
    // error.
    if (*newer <= 0) {
        return finish(State::UpToDate, u"Sunucudaki sürüm: %1"_s.arg(m_description.surum));
    }
    // A relative `paket` is resolved against the description's address, so "paket.bin" names a
    // file beside guncelleme.inf; an absolute address is kept as it is.
    m_package_url = m_description.paket.isEmpty()
                        ? QUrl()
                        : m_description_url.resolved(QUrl(m_description.paket));
    if (!is_web_address(m_package_url)) {
        return finish(State::NoPackageFile,
                      u"Açıklama bir paket adresi vermiyor: %1"_s.arg(m_description.paket));
    }
    finish(State::NewVersion,
           u"Sunucudaki sürüm: %1, paket: %2"_s.arg(m_description.surum, m_package_url.toString()));
}

void WebUpdate::download() {
    if (m_state != State::NewVersion) {
        return;
    }
    // The key is checked before any network traffic. A refusal here emits finished() before
    // download() returns.
    if (m_public_key_text.isEmpty()) {
        return refuse(UpdateRefused(
            Refusal::MissingKey,
            u"Güncellemeleri doğrulayacak anahtar ayarlanmamış; güncelleme yüklenmedi. "
            u"Lütfen yetkilinize başvurunuz."_s));
    }
    // AbortOnBase64DecodingErrors makes any character outside base64 fail, instead of being
    // skipped. After that, the decoded length must match the Ed25519 public key size exactly.
    const auto key = QByteArray::fromBase64Encoding(m_public_key_text.toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!key || key.decoded.size() != SigningKey::public_key_size) {
        return refuse(UpdateRefused(Refusal::BadKey,
                                    u"Güncellemeleri doğrulayacak anahtar geçersiz; güncelleme "
                                    u"yüklenmedi. Lütfen yetkilinize başvurunuz."_s));
    }
    m_state = State::Downloading;
    m_log.write(u"Paket indiriliyor: "_s + m_package_url.toString());
    fetch(m_package_url, m_limits.package_bytes,
          [this](const Fetched& fetched) { downloaded(fetched); });
}

void WebUpdate::downloaded(const Fetched& fetched) {
    switch (fetched.outcome) {
        case Fetched::Cancelled:
            return finish(State::Cancelled);
        case Fetched::Failed:
            return finish(State::NoConnection, fetched.error);
        case Fetched::NotFound:
            return finish(State::NoPackageFile, fetched.error);
        case Fetched::TooLarge:
            return refuse(UpdateRefused(
                Refusal::TooLarge,
                u"Güncelleme paketi %1 bayttan büyük; indirilmedi."_s.arg(m_limits.package_bytes)));
        case Fetched::Ok:
            break;
    }
    // Plain decoding is enough here, because m_public_key_text is set only in the constructor and
    // download() has already decoded it strictly.
    const QByteArray key = QByteArray::fromBase64(m_public_key_text.toLatin1());
    try {
        // The package is held in a local pointer until both version checks pass. On any
        // UpdateRefused it is destroyed, and m_package stays empty.
        auto package = std::make_unique<UpdatePackage>(UpdatePackage::verify(fetched.body, key));
        // value_or(0) makes a package version that cannot be compared count as not newer, so it is
        // refused.
        if (compare_versions(package->version(), program_version).value_or(0) <= 0) {
            throw UpdateRefused(Refusal::NotNewer,
                                u"Güncelleme paketinin sürümü (%1) geçerli sürümden (%2) yeni "
                                u"değil; yüklenmedi."_s.arg(package->version(), program_version));
        }
        // value_or(1) makes an incomparable version count as a mismatch. An announced "2.2"
        // accepts a package "2.2.0", but refuses "2.3".
        if (compare_versions(package->version(), m_description.surum).value_or(1) != 0) {
            throw UpdateRefused(
                Refusal::VersionMismatch,
                u"Güncelleme paketinin sürümü (%1) duyurulan sürümle (%2) "
                u"uyuşmuyor; yüklenmedi."_s.arg(package->version(), m_description.surum));
        }
        m_package = std::move(package);
    } catch (const UpdateRefused& refused) {
        return refuse(refused);
    }
    finish(State::Verified,
           u"İmza doğrulandı: sürüm %1, %2 dosya, %3 bayt"_s.arg(m_package->version())
               .arg(m_package->entries().size())
               .arg(m_package->total_bytes()));
}

// install() runs synchronously and forwards each installer progress report as install_progress.
void WebUpdate::install() {
    if (m_state != State::Verified) {
        return;
    }
    UpdateInstaller installer(m_program_dir);
    installer.set_progress([this](int done, int total, const QString& path) {
        emit install_progress(done, total, path);
    });
    try {
        installer.install(*m_package);
    } catch (const UpdateRefused& refused) {
        m_package.reset();
        return refuse(refused);
    }
    // The list is taken before the reset: package_files() reads the package while it exists and
    // falls back to m_installed_files once it is gone.
    m_installed_files = package_files();
    m_package.reset();
    for (const QString& path : std::as_const(m_installed_files)) {
        m_log.write(u"Yüklendi: "_s + path);
    }
    finish(State::Installed);
}

bool WebUpdate::restart() {
    // m_restarted makes every call after the first return false, even while the state is still
    // Installed.
    if (m_state != State::Installed || m_restarted) {
        return false;
    }
    m_restarted = true;
    m_log.write(u"Program yeniden başlatılıyor."_s);
    m_restarter.restart();
    return true;
}

// Without a running request nothing happens. The flag makes the finished handler report Cancelled
// instead of the error that abort() leaves on the reply.
void WebUpdate::cancel() {
    if (m_reply) {
        m_cancelled = true;
        m_reply->abort();
    }
}

// The result is the verified package's paths while it is held, the saved list after installation,
// and an empty list before verification.
QStringList WebUpdate::package_files() const {
    if (!m_package) {
        return m_installed_files;
    }
    QStringList paths;
    for (const UpdateEntry& entry : m_package->entries()) {
        paths.append(entry.path);
    }
    return paths;
}

QStringList WebUpdate::replaced_files() const {
    return m_package ? UpdateInstaller(m_program_dir).replaced_files(*m_package) : QStringList();
}

// Any earlier neler_yeni.txt is overwritten. The returned name is the program-folder path given to
// QFile.
QString WebUpdate::write_whats_new() const {
    QFile file(QDir(m_program_dir).filePath(u"neler_yeni.txt"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(m_description.neler_yeni.toUtf8()) < 0) {
        return {};
    }
    return file.fileName();
}

void WebUpdate::fetch(const QUrl& url, qint64 limit, std::function<void(const Fetched&)> done) {
    QNetworkRequest request(url);
    // The request is aborted when no data arrives for timeout_ms, however long the whole transfer
    // takes.
    request.setTransferTimeout(m_limits.timeout_ms);
    // Redirects are followed except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_cancelled = false;
    QNetworkReply* reply = m_network.get(request);
    m_reply = reply;
    // A shared flag, because each lambda would otherwise hold its own copy of a captured bool and
    // the finished handler would never see it set.
    auto too_large = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply, limit, too_large](qint64 received, qint64 total) {
                // The announced total is checked too, so a Content-Length over the limit aborts at
                // the first progress report before the body arrives.
                if (received > limit || total > limit) {
                    *too_large = true;
                    reply->abort();
                    return;
                }
                emit download_progress(received, total);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply, limit, too_large, done] {
        // deleteLater because this runs inside the reply's own signal. m_reply is cleared before
        // done(), so a step started from finished() can set its own request without it being
        // overwritten.
        reply->deleteLater();
        m_reply = nullptr;
        Fetched fetched;
        // The status is 0 when no HTTP response came at all, for example when the host could not
        // be reached.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Cancelled and too-large are tested before the error branch because both come from
        // abort(), which also leaves an error on the reply.
        if (m_cancelled) {
            fetched.outcome = Fetched::Cancelled;
        } else if (*too_large) {
            fetched.outcome = Fetched::TooLarge;
        } else if (status == 404 || status == 410) {
            fetched.outcome = Fetched::NotFound;
            fetched.error = u"HTTP %1: %2"_s.arg(status).arg(reply->url().toString());
        } else if (reply->error() != QNetworkReply::NoError || status != 200) {
            fetched.error = status ? u"HTTP %1: %2"_s.arg(status).arg(reply->url().toString())
                                   : reply->errorString();
        } else {
            fetched.outcome = Fetched::Ok;
            fetched.body = reply->readAll();
            // The whole body is measured again, so the limit also holds when no progress report
            // went over it.
            if (fetched.body.size() > limit) {
                fetched.outcome = Fetched::TooLarge;
                fetched.body.clear();
            }
        }
        done(fetched);
    });
}

// Every step ends here: the state and detail are set, one log line is written, and then finished()
// is emitted. UpToDate with "Sunucudaki sürüm: 2.1" logs "Yeni sürüm mevcut değil. (Sunucudaki
// sürüm: 2.1)".
void WebUpdate::finish(State state, const QString& detail) {
    m_state = state;
    m_detail = detail;
    m_log.write(detail.isEmpty() ? notice() : notice() + u" ("_s + detail + u')');
    emit finished();
}

// The reason is kept for refusal(); the message becomes the detail and the log text.
void WebUpdate::refuse(const UpdateRefused& refused) {
    m_refusal = refused.reason();
    finish(State::Refused, refused.message());
}

}  // namespace kora
