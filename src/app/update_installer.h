// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kora {

class UpdatePackage;

// Puts a verified package's files into the program folder, all or nothing.
//
// Every file is first written into a staging folder inside the program folder (the same file
// system, so the moves below are renames). Only then is each file moved into place, the file
// it replaces being moved aside into the staging folder. When a move fails, everything moved
// so far is put back, folders created for the update are removed, and the folder is as it
// was. The staging folder goes away in every case.
//
// Before anything is written, every target is checked on disk: no part of its path may be a
// symbolic link (a link could lead out of the program folder), a folder cannot be replaced by
// a file, and the log and staging names are reserved.
class UpdateInstaller {
public:
    // Renames one file; false on failure. Tests replace it to make a move fail midway.
    using Rename = std::function<bool(const QString& from, const QString& to)>;
    // Called after each file has been written to the staging folder.
    using Progress = std::function<void(int done, int total, const QString& path)>;

    static constexpr auto staging_prefix = ".kora-guncelleme-";
    static constexpr auto log_name = "kora.log";

    explicit UpdateInstaller(QString program_dir, Rename rename = {});

    void set_progress(Progress progress) { m_progress = std::move(progress); }

    // Throws UpdateRefused: UnsafePath, or InstallFailed (after rolling back).
    void install(const UpdatePackage& package);

    // The package's paths that already exist in the program folder, i.e. will be replaced.
    QStringList replaced_files(const UpdatePackage& package) const;

private:
    QString root() const;
    void check_targets(const QString& root, const UpdatePackage& package) const;

    QString m_program_dir;
    Rename m_rename;
    Progress m_progress;
};

}  // namespace kora
