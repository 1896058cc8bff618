// SPDX-License-Identifier: MIT
#include "shell/main_window_rules.h"

#include <cmath>

#include "app/user_context.h"

using namespace Qt::StringLiterals;

namespace kora {

// Joins the fields without checks. For example, terminal 3, dealer "B12" and name "X" give "T:3
// B12 / X". With an empty dealer code and name the result is "T:3  / ", with two blanks.
QString main_window_caption(const UserContext& c) {
    return u"T:"_s + QString::number(c.terminal_no) + u' ' + c.cari_kodu + u" / "_s + c.unvani;
}

QString minimised_caption() {
    return u"Ko-Ra"_s;
}

// Worked example: 1234.56789 scales to 12345679, so whole is 1234 and fraction is 5679, giving
// "1.234,5679". For 0.5, whole is 0 and fraction is 5000, which becomes ",5".
QString format_rate(double value) {
    // Work in ten-thousandths so that the rounding is the pattern's and not the binary
    // fraction's (1.00005 must round up).
    const double scaled = std::round(std::fabs(value) * 10000.0);
    const auto whole = static_cast<qint64>(scaled / 10000.0);
    const auto fraction = static_cast<qint64>(scaled - static_cast<double>(whole) * 10000.0);
    // Any magnitude below 0.00005 rounds to zero and gives empty text, with no minus sign even for
    // a negative value.
    if (whole == 0 && fraction == 0)
        return {};

    QString integer_part;
    if (whole > 0) {
        const QString digits = QString::number(whole);
        for (qsizetype i = 0; i < digits.size(); ++i) {
            // A dot goes before each digit that has a multiple of three digits from there to the
            // end. For example, "1234567" becomes "1.234.567".
            if (i > 0 && (digits.size() - i) % 3 == 0)
                integer_part += u'.';
            integer_part += digits.at(i);
        }
    }
    // Pads to four digits with leading zeros, so fraction 50 becomes "0050". After the trailing
    // zeros are trimmed, it reads ",005".
    QString decimals = u"%1"_s.arg(fraction, 4, 10, QChar(u'0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);

    // The sign comes from the unrounded value, so -1.5 gives "-1,5".
    QString text = value < 0 ? u"-"_s : QString();
    text += integer_part;
    if (!decimals.isEmpty())
        text += u',' + decimals;
    return text;
}

RateLabel rate_label_for(const QString& para_adi) {
    // Matches exactly and case-sensitively. Any other name, such as "Dolar", gets no label.
    if (para_adi == u"DOLAR"_s)
        return RateLabel::Dollar;
    if (para_adi == u"EURO"_s)
        return RateLabel::Euro;
    return RateLabel::None;
}

bool shows_ticker(const QString& kayan_yazi_aktifmi) {
    return kayan_yazi_aktifmi == u"A"_s;
}

bool uses_grid_mode(const UserContext& c) {
    return c.hizli_arama_aktifmi == u"E"_s;
}

bool shows_picture_panel(const UserContext& c) {
    // Both conditions are needed: a dealer never gets the panel, whatever resim_isleme_aktifmi
    // holds.
    return c.plasiyermi && c.resim_isleme_aktifmi == u"E"_s;
}

bool reconciliation_due(int miktar) {
    return miktar > 0;
}

bool shows_hidden_entries(const QString& gizli_menuler) {
    return gizli_menuler == u"E"_s;
}

QPoint menu_position(int button_left, const QRect& window_frame, bool maximised,
                     bool opens_at_screen_edge, int screen_left) {
    const int y = window_frame.top() + 110;
    if (maximised && opens_at_screen_edge)
        return {screen_left, y};
    // Example: with button_left 40 and a window left edge of 200, the x is 245 when the window is
    // not maximised and 45 when it is.
    return {button_left + 5 + (maximised ? 0 : window_frame.left()), y};
}

}  // namespace kora
