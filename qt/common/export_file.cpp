// Files written in full or not at all, and the font check of the exports.
#include "qt/common/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace tavik {

namespace {

namespace fs = std::filesystem;

QString Reason(int error) {
    switch (error) {
        case ENOSPC:
            return QStringLiteral("auf dem Datenträger ist kein Platz mehr");
        case EDQUOT:
            return QStringLiteral("das Speicherkontingent ist erschöpft");
        case EACCES:
        case EPERM:
            return QStringLiteral("keine Berechtigung");
        case EROFS:
            return QStringLiteral("das Dateisystem ist schreibgeschützt");
        case EIO:
            return QStringLiteral("Ein-/Ausgabefehler");
        case EFBIG:
            return QStringLiteral("die Datei wird zu groß");
        case ENAMETOOLONG:
            return QStringLiteral("der Name ist zu lang");
        default:
            return QStringLiteral("Systemfehler %1").arg(error);
    }
}

/// Writes all of `data` to `fd`; 0, or the errno of the failure.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

/// Copies the whole of the file open as `from` into `to`; 0, or the errno of the failure.
int CopyAll(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0) return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return 0;
        if (const int error = WriteAll(to, buffer, static_cast<std::size_t>(got))) return error;
    }
}

/// The file a name finally stands for, through any symbolic links.
fs::path FollowLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path link = fs::read_symlink(path, error);
        if (error) break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

/// A new, empty file in a folder, removed again unless it was renamed into place.
class Temporary {
  public:
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    /// Creates the file in `folder` with the permissions a new file gets; 0 or the errno.
    static int Create(const fs::path& folder, std::unique_ptr<Temporary>& made) {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string leaf = ".tavik-";
            for (int k = 0; k < 8; ++k) {
                leaf += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
            }
            leaf += ".tmp";
            const std::string path = (folder / leaf).native();
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return errno;
            made.reset(new Temporary(fd, path));
            return 0;
        }
        return EEXIST;
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    /// The name to hand to a writer that opens the file itself.
    QString Name() const {
        const QString name = QFile::decodeName(QByteArray::fromStdString(path_));
        if (QFile::encodeName(name).toStdString() == path_) return name;
        // A folder whose name does not decode is reached through the open file itself.
        return QStringLiteral("/proc/self/fd/%1").arg(fd_);
    }

    /// Flushes to the disk and closes; 0 or the errno.
    int Finish() {
        const int synced = ::fsync(fd_) == 0 ? 0 : errno;
        const int closed = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return synced ? synced : closed;
    }

    /// The file now stands under the target's name: it is no longer to be removed.
    void Keep() { path_.clear(); }

  private:
    Temporary(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

using Fill = std::function<bool(const Temporary& file, QString* why)>;

bool WriteThroughTemporary(const std::string& target, const Fill& fill, QString* error) {
    const QString shown = FileNameForMessage(target);
    const auto refuse = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    const auto fail = [&](const QString& reason) {
        return refuse(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.")
                          .arg(shown, reason));
    };
    if (target.empty()) return refuse(QStringLiteral("Es fehlt der Dateiname."));

    std::error_code ignored;
    const fs::file_status status = fs::status(target, ignored);
    if (fs::is_directory(status)) {
        return refuse(QStringLiteral("„%1“ ist ein Ordner, keine Datei.").arg(shown));
    }
    // A device or a pipe cannot be replaced by a rename (that would put a plain file in the place
    // of the device); it gets the finished contents written into it.
    const bool plainFile = !fs::exists(status) || fs::is_regular_file(status);
    const fs::path final = plainFile ? FollowLinks(target) : fs::path(target);
    fs::path folder = plainFile ? final.parent_path()
                                : fs::path(QFile::encodeName(QDir::tempPath()).toStdString());
    if (folder.empty()) folder = ".";
    std::error_code unreadable;
    const fs::file_status folderStatus = fs::status(folder, unreadable);
    if (unreadable && unreadable != std::errc::no_such_file_or_directory &&
        unreadable != std::errc::not_a_directory) {
        return fail(Reason(unreadable.value()));
    }
    if (!fs::is_directory(folderStatus)) {
        return refuse(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: den Ordner "
                                     "„%2“ gibt es nicht.")
                          .arg(shown, FileNameForMessage(folder.native())));
    }
    struct stat old {};
    const bool replacing = plainFile && ::stat(final.c_str(), &old) == 0;
    if (replacing && ::access(final.c_str(), W_OK) != 0) return fail(Reason(errno));

    std::unique_ptr<Temporary> temporary;
    if (const int failure = Temporary::Create(folder, temporary)) return fail(Reason(failure));
    // The new file keeps the permissions of the one it replaces.
    if (replacing && ::fchmod(temporary->fd(), old.st_mode & 07777) != 0) {
        return fail(Reason(errno));
    }

    QString why;
    if (!fill(*temporary, &why)) {
        struct statvfs space {};
        if (why.isEmpty() && ::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) {
            why = Reason(ENOSPC);
        }
        return fail(why.isEmpty() ? QStringLiteral("die Datei blieb unvollständig") : why);
    }
    if (plainFile) {
        if (const int failure = temporary->Finish()) return fail(Reason(failure));
        std::error_code renamed;
        fs::rename(temporary->path(), final, renamed);
        if (renamed) return fail(Reason(renamed.value()));
        temporary->Keep();
        return true;
    }
    const int device = ::open(final.c_str(), O_WRONLY | O_CLOEXEC);
    if (device < 0) return fail(Reason(errno));
    const int copied = CopyAll(temporary->fd(), device);
    const int closed = ::close(device) == 0 ? 0 : errno;
    if (copied || closed) return fail(Reason(copied ? copied : closed));
    return true;
}

}  // namespace

QString FileNameForMessage(const std::string& bytes) {
    QString name = QFile::decodeName(QByteArray::fromStdString(bytes));
    for (QChar& ch : name) {
        if (ch.category() == QChar::Other_Control) ch = QLatin1Char('?');
    }
    return name;
}

bool CheckUsableFont(const QString& family, QString* error) {
    // Without any font the engine falls back to one that has no glyphs at all.
    const QFontMetricsF metrics{QFont(family)};
    for (const char32_t ch : U"0Aa") {
        if (ch != 0 && !metrics.inFontUcs4(ch)) {
            if (error) {
                *error = QStringLiteral(
                    "Es ist keine Schrift installiert, mit der sich die Texte zeichnen lassen "
                    "(fontconfig findet keine); es wird keine Datei geschrieben.");
            }
            return false;
        }
    }
    return true;
}

bool WriteFileAtomically(const std::string& target, const QByteArray& contents, QString* error) {
    return WriteThroughTemporary(
        target,
        [&](const Temporary& file, QString* why) {
            const int failure = WriteAll(file.fd(), contents.constData(),
                                         static_cast<std::size_t>(contents.size()));
            if (failure) *why = Reason(failure);
            return failure == 0;
        },
        error);
}

bool WriteFileAtomically(
    const std::string& target,
    const std::function<bool(const QString& temporaryName, QString* why)>& write, QString* error) {
    return WriteThroughTemporary(
        target, [&](const Temporary& file, QString* why) { return write(file.Name(), why); },
        error);
}

namespace {

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && (text[0] == ' ' || text[0] == '\n' || text[0] == '\r')) {
        text.remove_prefix(1);
    }
}

bool ReadNumber(std::string_view& text, std::size_t& value) {
    SkipBlanks(text);
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

QString PrintTargetFile(const QString& fileName, const QString& defaultName) {
    if (fileName.isEmpty()) return QDir::current().filePath(defaultName);
    if (QFileInfo(fileName).isDir()) return QDir(fileName).filePath(defaultName);
    return fileName;
}

bool IsCompletePdf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const std::string_view pdf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t start = pdf.rfind("startxref");
    if (!pdf.starts_with("%PDF-") || start == std::string_view::npos) return false;
    std::string_view rest = pdf.substr(start + 9);
    std::size_t table = 0;
    if (!ReadNumber(rest, table)) return false;
    SkipBlanks(rest);
    if (!rest.starts_with("%%EOF") || table >= pdf.size()) return false;
    rest.remove_prefix(5);
    SkipBlanks(rest);
    if (!rest.empty() || !pdf.substr(table).starts_with("xref")) return false;
    rest = pdf.substr(table + 4);
    for (;;) {
        SkipBlanks(rest);
        if (rest.starts_with("trailer")) return true;
        std::size_t first = 0, count = 0;
        if (!ReadNumber(rest, first) || !ReadNumber(rest, count)) return false;
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t offset = 0, generation = 0;
            if (!ReadNumber(rest, offset) || !ReadNumber(rest, generation)) return false;
            SkipBlanks(rest);
            if (rest.empty()) return false;
            const char kind = rest[0];
            rest.remove_prefix(1);
            const std::string object =
                std::to_string(first + k) + ' ' + std::to_string(generation) + " obj";
            if (kind == 'n' && (offset >= pdf.size() || !pdf.substr(offset).starts_with(object))) {
                return false;
            }
            if (kind != 'n' && kind != 'f') return false;
        }
    }
}

}  // namespace tavik
