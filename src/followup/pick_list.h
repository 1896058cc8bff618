// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "app/user_context.h"

namespace kora {

class ReportSource;

// A pick list page: the kind ("Tedarikci", "Ana Urun Grubu", "Arac", "Alt Urun Grubu1",
// "Alt Urun Grubu2", "Model") and the values the dependent lists are narrowed by (the
// product group, or the brand for models; the first sub-group for the second sub-group list).
struct PickList {
    QString kind;
    QString arg1;
    QString arg2;
};

// The item the last list picker returned; the opener empties it before opening the picker.
QString& picked_value();

// The letter filter of the first page: the start key in upper case, or "tumu" (all) when it
// is blank.
QString first_list_key(const QString& start_key);

// The letter filter a typed text selects: an ASCII letter, in upper case. Every other text,
// a Turkish letter too, selects nothing: the site's lists are filtered by A to Z only.
std::optional<QString> list_key_of(const QString& typed);

// The address of `list` filtered by `key`; nothing for a kind the picker does not know.
// Database errors of the web codes pass to the caller.
std::optional<QString> list_address(const PickList& list, const QString& key,
                                    const UserContext& context, ReportSource& source);

// Reads the value of "Hidden1" in the first frame of a pick list page; the answer is what
// picked_item() takes. Missing frames or elements answer null rather than fail.
QString hidden1_script();

// The item a page reports as picked: its "Hidden1" value unless that is missing, empty or
// "bos" (nothing picked yet).
std::optional<QString> picked_item(const QVariant& hidden1);

}  // namespace kora
