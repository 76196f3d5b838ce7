#pragma once
// ImageMagick's part of reading Photoshop files. It lives in the module
// "libvorlane-psd.so" beside the program, loaded on first use, so that starting
// the program does not load ImageMagick and its many libraries. The module
// keeps ImageMagick's resource limits in force (see PsdReader.h).
#include <QByteArray>
#include <QDeadlineTimer>
#include <QSize>
#include <QString>
#include <memory>

namespace platform {

// How a step of the module ended.
struct PsdOutcome {
    enum class Kind { Done, Damaged, Failed };
    Kind kind = Kind::Done;
    // ImageMagick's reason when it failed.
    QString reason;

    bool done() const { return kind == Kind::Done; }
};

// A merged picture read by the module, upright, in 8-bit channels.
class PsdPicture {
public:
    virtual ~PsdPicture() = default;
    [[nodiscard]] virtual QSize size() const = 0;
    // Writes row y into out as "RGB" or "RGBA" bytes (width times 3 or 4).
    [[nodiscard]] virtual PsdOutcome writeRow(int y, bool withAlpha, uchar* out) const = 0;
};

class PsdModule {
public:
    virtual ~PsdModule() = default;
    // The size the file declares, without decoding.
    [[nodiscard]] virtual PsdOutcome ping(const QByteArray& data, QSize& size) const = 0;
    // Reads the merged picture with the Photoshop coder, giving up at the
    // deadline (the caller tells that failure by the deadline).
    [[nodiscard]] virtual PsdOutcome read(const QByteArray& data, const QDeadlineTimer& deadline,
                                          std::unique_ptr<PsdPicture>& picture) const = 0;
};

// The module, loaded on the first call. Raises IOError when it is missing or
// does not load.
[[nodiscard]] const PsdModule& ThePsdModule();

// The entry the module exports (extern "C"); its name changes with the
// interface above, so that a module of another build is refused.
inline constexpr char kPsdModuleEntry[] = "VorlanePsdModuleV1";

} // namespace platform
