// The Photoshop module: ImageMagick reads the merged picture, with its
// resource limits in force. Built as "libvorlane-psd.so" and loaded by the
// program on first use.
#include "platform/imaging/PictureSource.h"
#include "platform/imaging/PsdModule.h"
#include "platform/imaging/PsdReader.h"

#include <Magick++.h>
#include <mutex>

namespace platform {

namespace {

void initMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // ImageMagick's own limits stay in force as a second guard; these keep a
        // crafted file from using more than our declared-size limit allows, and
        // keep the pixels of a large picture in a disk cache rather than in memory.
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kMaxPicturePixels));
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(kPsdPixelMemoryBytes));
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(kPsdPixelMemoryBytes));
        Magick::ResourceLimits::disk(MagickCore::MagickSizeType(2) << 30);
    });
}

// ImageMagick asks this as it reads; false stops the read.
MagickCore::MagickBooleanType beforeDeadline(const char*, const MagickCore::MagickOffsetType,
                                             const MagickCore::MagickSizeType, void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? MagickCore::MagickFalse
                                                                       : MagickCore::MagickTrue;
}

Magick::Blob blob(const QByteArray& data)
{
    return Magick::Blob(data.constData(), size_t(data.size()));
}

PsdOutcome damaged()
{
    return {PsdOutcome::Kind::Damaged, {}};
}

PsdOutcome failed(const Magick::Exception& error)
{
    return {PsdOutcome::Kind::Failed, QString::fromLocal8Bit(error.what())};
}

class MagickPicture : public PsdPicture {
public:
    explicit MagickPicture(Magick::Image image) : m_image(std::move(image)) {}

    QSize size() const override { return QSize(int(m_image.columns()), int(m_image.rows())); }

    PsdOutcome writeRow(int y, bool withAlpha, uchar* out) const override
    {
        try {
            m_image.write(0, y, m_image.columns(), 1, withAlpha ? "RGBA" : "RGB", Magick::CharPixel, out);
        } catch (const Magick::Warning&) {
            return damaged();
        } catch (const Magick::Exception& error) {
            return failed(error);
        }
        return {};
    }

private:
    // Magick++'s pixel writer is not const.
    mutable Magick::Image m_image;
};

class MagickPsd : public PsdModule {
public:
    PsdOutcome ping(const QByteArray& data, QSize& size) const override
    {
        initMagick();
        try {
            Magick::Image image;
            image.magick("PSD");
            image.ping(blob(data));
            size = QSize(int(image.columns()), int(image.rows()));
        } catch (const Magick::Exception& error) {
            return failed(error);
        }
        return {};
    }

    // The coder is named explicitly, so the file's content cannot select
    // another ImageMagick coder.
    PsdOutcome read(const QByteArray& data, const QDeadlineTimer& deadline,
                    std::unique_ptr<PsdPicture>& picture) const override
    {
        initMagick();
        try {
            Magick::Image image;
            MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), beforeDeadline,
                                                    const_cast<QDeadlineTimer*>(&deadline));
            image.subImage(0);
            image.subRange(1);
            image.read(blob(data), Magick::Geometry(), "PSD");
            image.autoOrient();
            image.type(Magick::TrueColorType);
            picture = std::make_unique<MagickPicture>(image);
        } catch (const Magick::Warning&) {
            return damaged();
        } catch (const Magick::Exception& error) {
            return failed(error);
        }
        return {};
    }
};

} // namespace

} // namespace platform

extern "C" __attribute__((visibility("default"))) const platform::PsdModule* VorlanePsdModuleV1()
{
    static const platform::MagickPsd module;
    return &module;
}
