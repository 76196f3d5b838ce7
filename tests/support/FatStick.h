#pragma once
// A real FAT file system, as on a USB stick or memory card: a small image made
// by mkfs.vfat and mounted through FUSE (fusefat), since the kernel here may
// have no vfat of its own. Such a disk refuses hard links (EPERM) and files
// opened without a name. unavailable() says why there is none (tools or
// /dev/fuse missing, the mount refused); the stick is unmounted when it goes.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <sys/vfs.h>

namespace testsupport {

class FatStick {
public:
    FatStick()
    {
        const QString mkfs = QStandardPaths::findExecutable("mkfs.vfat").isEmpty()
                                 ? QStandardPaths::findExecutable("mkfs.vfat", {"/usr/sbin", "/sbin"})
                                 : QStandardPaths::findExecutable("mkfs.vfat");
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        if (mkfs.isEmpty() || fusefat.isEmpty() || !QFileInfo::exists("/dev/fuse")) {
            m_unavailable = "needs mkfs.vfat (dosfstools), fusefat and /dev/fuse";
            return;
        }
        const QString image = m_dir.filePath("stick.img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(32 * 1024 * 1024)) {
            m_unavailable = "cannot make the image: " + file.errorString();
            return;
        }
        file.close();
        QDir(m_dir.path()).mkdir("stick");
        if (run(mkfs, {image}) != 0 || run(fusefat, {"-o", "rw+", image, path()}) != 0) {
            m_unavailable = "the FAT image could not be made or mounted";
            return;
        }
        // Unmounted at the end even when the mount never showed.
        m_mounted = true;
        if (!waitForMount())
            m_unavailable = "the FAT image could not be made or mounted";
    }
    ~FatStick()
    {
        if (!m_mounted)
            return;
        for (int attempt = 0; attempt < 50 && run("fusermount", {"-u", path()}) != 0; ++attempt)
            QThread::msleep(100);
    }
    FatStick(const FatStick&) = delete;
    FatStick& operator=(const FatStick&) = delete;

    QString unavailable() const { return m_unavailable; }
    QString path() const { return m_dir.filePath("stick"); }

private:
    static int run(const QString& program, const QStringList& arguments)
    {
        // fusefat stays as the file system's daemon: it must not write into a pipe that closes.
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished(5000);
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    bool waitForMount() const
    {
        constexpr long kFuseMagic = 0x65735546;
        const QByteArray where = QFile::encodeName(path());
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
            struct statfs info {};
            if (::statfs(where.constData(), &info) == 0 && long(info.f_type) == kFuseMagic)
                return true;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QString m_unavailable;
    bool m_mounted = false;
};

} // namespace testsupport
