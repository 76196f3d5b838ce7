// Pictures of ordinary file size whose decoding once cost time or memory out
// of proportion, and valid variants of the formats that were refused.
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::RunsWithin;

namespace {

class CraftedPictures : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        testsupport::WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60;
}

} // namespace

// A BMP stored top-down (negative height) loads upright, as a whole picture and as a thumbnail.
TEST_F(CraftedPictures, TopDownBmpLoadsUpright)
{
    const QString path = write("top-down.bmp", crafted::TopDownBmp(QSize(40, 20)));
    EXPECT_EQ(platform::ReadPictureSize(path), QSize(40, 20));
    const QImage whole = platform::LoadPicture(path);
    ASSERT_EQ(whole.size(), QSize(40, 20));
    EXPECT_TRUE(isRed(whole.pixel(5, 2)));
    EXPECT_TRUE(isBlue(whole.pixel(5, 17)));
    const QImage thumbnail = platform::LoadPictureScaled(path, QSize(20, 20));
    ASSERT_EQ(thumbnail.size(), QSize(20, 10));
    EXPECT_TRUE(isRed(thumbnail.pixel(10, 1)));
    EXPECT_TRUE(isBlue(thumbnail.pixel(10, 8)));
}
