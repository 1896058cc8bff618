// SPDX-License-Identifier: MIT
#include "app/update_installer.h"

#include "app/update_package.h"
#include "app/update_refused.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace kora {

namespace {

// Ordinary files get owner read and write, and read only for group and others.
constexpr QFileDevice::Permissions plain_file = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther;
// Executable entries get the ordinary rights plus execute for owner, group and others.
constexpr QFileDevice::Permissions program_file =
    plain_file | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// Every install error goes through here. It reaches callers as InstallFailed, with the reason set
// into one Turkish message. It never returns.
[[noreturn]] void install_failed(const QString& why) {
    throw UpdateRefused(Refusal::InstallFailed,
                        u"Güncelleme dosyaları yerine konamadı: %1"_s.arg(why));
}

// One file moved into place, and where the file it replaced went.
struct Move {
    QString target;
    QString backup;  // empty when the file is new
    // Becomes true only after the new file has been renamed onto target. The rollback uses it to
    // decide whether target now holds the new file, which must be removed before the backup goes
    // back.
    bool placed = false;
};

}  // namespace

// An empty Rename falls back to QFile::rename, so only an injected function changes how files are
// moved.
UpdateInstaller::UpdateInstaller(QString program_dir, Rename rename)
    : m_program_dir(std::move(program_dir)), m_rename(std::move(rename)) {
    if (!m_rename) {
        m_rename = [](const QString& from, const QString& to) { return QFile::rename(from, to); };
    }
}

// canonicalFilePath resolves links in the folder's own path and returns empty when the folder does
// not exist. Every target is built on this result, so check_targets only has to inspect the parts
// below it.
QString UpdateInstaller::root() const {
    // The folder itself may be reached through a link (a versioned install); its contents
    // may not.
    const QString canonical = QFileInfo(m_program_dir).canonicalFilePath();
    // An empty result means the folder is missing. A path that resolves to a file is refused the
    // same way.
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        install_failed(u"program klasörü bulunamadı (%1)"_s.arg(m_program_dir));
    }
    return canonical;
}

// Walks each entry's path one part at a time under root. The walk stops at the first part that
// does not exist yet, since nothing below it can exist either.
void UpdateInstaller::check_targets(const QString& root, const UpdatePackage& package) const {
    for (const UpdateEntry& entry : package.entries()) {
        const QStringList parts = entry.path.split(u'/');
        // Only the first part is compared. "kora.log" and ".kora-guncelleme-x/a" are refused,
        // while "sub/kora.log" passes.
        if (parts.first() == QLatin1StringView(log_name) ||
            parts.first().startsWith(QLatin1StringView(staging_prefix))) {
            throw UpdateRefused(
                Refusal::UnsafePath,
                u"Güncelleme paketi ayrılmış bir adı kullanıyor: %1"_s.arg(entry.path));
        }
        QString path = root;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            path += u'/' + parts[i];
            const QFileInfo info(path);
            // This is tested before exists(), which follows the link. A link whose target is
            // missing is therefore caught too.
            if (info.isSymLink()) {
                throw UpdateRefused(
                    Refusal::UnsafePath,
                    u"Güncelleme bir bağlantı üzerinden yazmayı gerektiriyor; yüklenmedi: %1"_s.arg(
                        entry.path));
            }
            if (!info.exists()) {
                break;
            }
            const bool last = i == parts.size() - 1;
            // For "lib/a.dll", an existing "lib" must be a folder and an existing "lib/a.dll" must
            // be a file. A folder named "a.dll" fails the install.
            if (last ? !info.isFile() : !info.isDir()) {
                install_failed(u"%1 yolunda beklenmeyen bir %2 var"_s.arg(
                    entry.path, info.isDir() ? u"klasör"_s : u"dosya"_s));
            }
        }
    }
}

// Joins paths to m_program_dir as given, not to the canonical root. Anything existing at the path
// counts, a folder included.
QStringList UpdateInstaller::replaced_files(const UpdatePackage& package) const {
    QStringList replaced;
    const QDir dir(m_program_dir);
    for (const UpdateEntry& entry : package.entries()) {
        if (QFileInfo::exists(dir.filePath(entry.path))) {
            replaced.append(entry.path);
        }
    }
    return replaced;
}

// Root and targets are checked first, then every file is written to staging, and only then does
// anything move. A throw before the move loop leaves the program folder untouched, and the staging
// folder is removed as the QTemporaryDir goes out of scope.
void UpdateInstaller::install(const UpdatePackage& package) {
    const QString base = root();
    check_targets(base, package);

    // The staging folder carries the reserved prefix, so check_targets has already refused any
    // entry that could collide with it. QTemporaryDir replaces the XXXXXX.
    QTemporaryDir staging(base + u'/' + QLatin1StringView(staging_prefix) + u"XXXXXX"_s);
    if (!staging.isValid()) {
        install_failed(u"geçici klasör açılamadı (%1)"_s.arg(staging.errorString()));
    }
    // "yeni" holds the new files and "eski" the originals they replace. Both sit inside staging,
    // so they go away with it.
    const QDir fresh(staging.filePath(u"yeni"_s));
    const QDir aside(staging.filePath(u"eski"_s));

    const int total = int(package.entries().size());
    int done = 0;
    for (const UpdateEntry& entry : package.entries()) {
        const QString path = fresh.filePath(entry.path);
        QFile file(path);
        // NewOnly makes the open fail if the file already exists. A short write or a failed flush
        // also aborts before anything is moved.
        if (!QDir().mkpath(QFileInfo(path).path()) ||
            !file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       entry.executable ? program_file : plain_file) ||
            file.write(entry.data) != entry.data.size() || !file.flush()) {
            install_failed(u"%1 yazılamadı (%2)"_s.arg(entry.path, file.errorString()));
        }
        file.close();
        // Set after writing, so the umask cannot take the executable bit away.
        if (!file.setPermissions(entry.executable ? program_file : plain_file)) {
            install_failed(u"%1 izinleri ayarlanamadı"_s.arg(entry.path));
        }
        // Called once per staged file, with done running from 1 to total. No progress is reported
        // during the moves.
        if (m_progress) {
            m_progress(++done, total, entry.path);
        }
    }

    QList<Move> moves;
    QStringList created;  // folders made for new files, outermost first
    QString failure;
    for (const UpdateEntry& entry : package.entries()) {
        const QStringList parts = entry.path.split(u'/');
        QString folder = base;
        // Only parent parts are visited (i + 1 < size). For "a/b/c.txt" these are "a" and "a/b".
        for (qsizetype i = 0; i + 1 < parts.size() && failure.isEmpty(); ++i) {
            folder += u'/' + parts[i];
            if (!QFileInfo(folder).isDir()) {
                if (QDir().mkdir(folder)) {
                    // Folders are recorded in the order they are made, outermost first, so the
                    // rollback can remove them in reverse.
                    created.append(folder);
                } else {
                    failure = u"%1 klasörü açılamadı"_s.arg(folder);
                }
            }
        }
        if (!failure.isEmpty()) {
            break;
        }
        // The move is recorded before the new file is placed. A failed placement can then still
        // restore the backup.
        Move move{base + u'/' + entry.path, QString(), false};
        // Only an existing target gets a backup. Its path mirrors the entry path under "eski".
        if (QFileInfo::exists(move.target)) {
            move.backup = aside.filePath(entry.path);
            if (!QDir().mkpath(QFileInfo(move.backup).path()) ||
                !m_rename(move.target, move.backup)) {
                failure = u"%1 kenara alınamadı"_s.arg(entry.path);
                break;
            }
        }
        moves.append(move);
        // If this rename fails, placed stays false. The rollback then skips removing target and
        // only restores the backup.
        if (!m_rename(fresh.filePath(entry.path), move.target)) {
            failure = u"%1 yerine konamadı"_s.arg(entry.path);
            break;
        }
        moves.last().placed = true;
    }
    if (failure.isEmpty()) {
        // On success the staging folder, now holding the replaced originals, is removed when the
        // QTemporaryDir goes out of scope.
        return;
    }

    QStringList lost;
    // Undoes moves newest first. If a placed file cannot be removed, its backup is not renamed
    // over it and the target is reported as lost.
    for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
        if (it->placed && !QFile::remove(it->target)) {
            lost.append(it->target);
            continue;
        }
        if (!it->backup.isEmpty() && !m_rename(it->backup, it->target)) {
            lost.append(it->target);
        }
    }
    // rmdir removes only empty folders, innermost first. A folder that still holds anything stays.
    for (auto it = created.crbegin(); it != created.crend(); ++it) {
        QDir().rmdir(*it);
    }
    if (!lost.isEmpty()) {
        // The moved-aside copies must outlive this run, or the user loses his files.
        staging.setAutoRemove(false);
        install_failed(u"%1; şu dosyalar geri konamadı, eski halleri %2 içinde: %3"_s.arg(
            failure, staging.path(), lost.join(u", ")));
    }
    install_failed(failure + u"; eski dosyalar geri yüklendi."_s);
}

}  // namespace kora
