// Saves a picture of the comparison screen with six portraits of the test
// faces, the third chosen and the fifth turned, to look at how it draws.
//
//   ComparePicturesShot <output.png>
#include "app/compare/ComparePicturesList.Frame.h"
#include "kit/ImageButton.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ComparePicturesShot <output.png>\n");
        return 2;
    }
    const QDir faces(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces"));
    const QStringList photos = faces.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name).mid(0, 6);
    TComparePicturesListFrame grid;
    grid.resize(1200, 860);
    grid.show();
    for (const QString& photo : photos)
        grid.AddPicture(faces.filePath(photo));
    TComparePictureFrame* chosen = grid.PictureFrames().GetItem(2);
    chosen->SelectBtn->SetDown(true);
    chosen->SelectBtn->OnClick(chosen->SelectBtn);
    grid.PictureFrames().GetItem(4)->RotateBtn->OnClick(nullptr);
    tools::Settle(300);
    return tools::SaveWidget(grid, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
