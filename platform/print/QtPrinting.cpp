// Qt's printing: the print module's backends and its entry.
#include "platform/print/PrintModule.h"

#include "platform/print/CupsServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <memory>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct PrintBackendText {
    Q_DECLARE_TR_FUNCTIONS(PrintBackendText)
};

// The CUPS options Qt's CUPS print engine keeps for a printer: "name", "value", ...
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Sizes without a Windows paper number get identifiers above every Windows one.
constexpr int kFirstOwnPaperId = 0x10000;

struct PaperEntry {
    Paper paper;
    QPageSize size; // invalid for the custom paper
};

// Gives every size its Windows number when it has a free one, else an own number.
std::vector<PaperEntry> numberPapers(const QList<QPageSize>& sizes, bool acceptsCustom)
{
    std::vector<PaperEntry> entries;
    QList<int> taken;
    int own = kFirstOwnPaperId;
    for (const QPageSize& size : sizes) {
        int id = size.windowsId();
        if (id <= 0 || id == PrintBackend::kCustomPaperId || taken.contains(id))
            id = own++;
        taken.append(id);
        entries.push_back({{id, size.name()}, size});
    }
    if (acceptsCustom)
        entries.push_back({{PrintBackend::kCustomPaperId, QPageSize(QPageSize::Custom).name()}, QPageSize()});
    return entries;
}

QList<QPageSize> everyStandardSize()
{
    QList<QPageSize> sizes;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        if (id != int(QPageSize::Custom))
            sizes.append(QPageSize(QPageSize::PageSizeId(id)));
    return sizes;
}

// Qt asks the print server with no deadline: every question that reaches it
// first makes sure that it answers.
QPrinterInfo printerInfo(const QString& name)
{
    CheckCupsServerAnswers();
    return QPrinterInfo::printerInfo(name);
}

// The numbered papers of the printer, or every size for a PDF file.
std::vector<PaperEntry> paperEntries(const QPrinter& printer, bool pdf)
{
    if (pdf)
        return numberPapers(everyStandardSize(), true);
    const QPrinterInfo info = printerInfo(printer.printerName());
    return numberPapers(info.supportedPageSizes(), info.supportsCustomPageSizes());
}

// The listed paper of that size: the custom paper when none matches and the
// printer has one, else 0.
int paperIdOfSize(const std::vector<PaperEntry>& entries, const QPageSize& size)
{
    int custom = 0;
    for (const PaperEntry& entry : entries) {
        if (!entry.size.isValid())
            custom = entry.paper.id;
        else if (entry.size.isEquivalentTo(size))
            return entry.paper.id;
    }
    return custom;
}

// Draws one page: the picture at its natural size (its pixels at dpi) in the
// centre of page, in device pixels at deviceDpi. The page is ended even when
// drawing fails; target names the output in messages.
void drawCentred(QPaintDevice& device, const QRectF& page, int deviceDpi, const QImage& picture, int dpi,
                 const QString& target)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw PrintError(PrintBackendText::tr("Cannot start printing on %1.").arg(target));
    try {
        const double scale = deviceDpi / double(dpi);
        const QSizeF size(picture.width() * scale, picture.height() * scale);
        const QRectF place(page.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(place, picture);
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end())
        throw PrintError(PrintBackendText::tr("Printing on %1 failed.").arg(target));
}

// The file a PDF document is written to. It keeps the first write that did
// not go through, with the system's reason: Qt's PDF writer stops writing at
// such a write without telling, and a write cut short by a full disk leaves
// no error behind until the rest is tried.
class PdfFile : public QFile {
public:
    using QFile::QFile;

    // Why the document is not all in the file, or nothing when it is: the
    // first failed write, the device's state, the size on disk and the
    // document's end mark tell.
    QString whyIncomplete()
    {
        if (!m_failure.isEmpty())
            return m_failure;
        if (!flush() || error() != QFileDevice::NoError)
            return errorString();
        const qint64 written = pos();
        close();
        if (error() != QFileDevice::NoError)
            return errorString();
        QFile stored(fileName());
        constexpr qint64 kTail = 64;
        if (stored.size() != written || !stored.open(QIODevice::ReadOnly)
            || !stored.seek(qMax<qint64>(0, written - kTail)) || !stored.read(kTail).contains("%%EOF"))
            return PrintBackendText::tr("the file is incomplete");
        return {};
    }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = QFile::writeData(data, size);
        if (written >= 0 && written < size) {
            const qint64 rest = QFile::writeData(data + written, size - written);
            if (rest > 0)
                written += rest;
        }
        if (written != size && m_failure.isEmpty())
            m_failure = error() != QFileDevice::NoError ? errorString() : PrintBackendText::tr("the file is incomplete");
        return written;
    }

private:
    QString m_failure;
};

// Draws one page of layout into a new PDF file at path, in the temporary
// folder: the picture at its natural size (its pixels at dpi) in the centre,
// at the resolution given. Raises PrintError naming the printer and the
// temporary folder when the whole file was not written.
void writePdfPage(const QString& path, const QPageLayout& layout, int resolution, const QImage& picture, int dpi,
                  const QString& title, const QString& printerName)
{
    const auto incomplete = [&](const QString& why) {
        return PrintError(PrintBackendText::tr("Printing on %1 failed: the print file in %2 could not be written in full (%3).")
                              .arg(printerName, QDir::toNativeSeparators(QDir::tempPath()), why));
    };
    PdfFile device(path);
    if (!device.open(QIODevice::WriteOnly))
        throw incomplete(device.errorString());
    {
        QPdfWriter page(&device);
        page.setResolution(resolution);
        page.setTitle(title);
        QPageLayout fullPage = layout;
        fullPage.setMinimumMargins(QMarginsF());
        fullPage.setMargins(QMarginsF());
        page.setPageLayout(fullPage);
        drawCentred(page, fullPage.fullRectPixels(page.resolution()), page.resolution(), picture, dpi, printerName);
    }
    const QString why = device.whyIncomplete();
    if (!why.isEmpty())
        throw incomplete(why);
}

std::vector<Paper> papersOf(const std::vector<PaperEntry>& entries)
{
    std::vector<Paper> papers;
    for (const PaperEntry& entry : entries)
        papers.push_back(entry.paper);
    return papers;
}

} // namespace

// Qt's printing on the system's printers (CUPS), or on a PDF file that stands
// for one printer of the given name and accepts every paper.
class QtPrinting : public PrintBackend {
public:
    QtPrinting();
    QtPrinting(const QString& pdfFilePath, const QString& pdfPrinterName);

    QStringList printerNames() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    std::vector<Paper> papers() const override;
    int currentPaperId() const override;
    void setPaperId(int id) override;
    void setCustomPaper(int widthTenths, int lengthTenths) override;
    QSizeF pageSizeMM() const override;
    void showProperties(QWidget* parent) override;
    void printImage(const QImage& picture, int dpi, const QString& title) override;

private:
    bool isPdf() const { return !m_pdfPath.isEmpty(); }
    void selectDefaultPaper();
    void printOnServer(const QImage& picture, int dpi, const QString& title);

    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfPath;
    QString m_pdfPrinterName;
    int m_paperId = 0;
};

QtPrinting::QtPrinting()
{
    // The printer object looks for the default printer at once.
    CheckCupsServerAnswers();
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    selectDefaultPaper();
}

QtPrinting::QtPrinting(const QString& pdfFilePath, const QString& pdfPrinterName)
    : m_printer(std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution))
    , m_pdfPath(pdfFilePath)
    , m_pdfPrinterName(pdfPrinterName)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfFilePath);
    selectDefaultPaper();
}

QStringList QtPrinting::printerNames() const
{
    if (isPdf())
        return {m_pdfPrinterName};
    return CupsPrinterNames();
}

int QtPrinting::currentIndex() const
{
    if (isPdf())
        return 0;
    return int(printerNames().indexOf(m_printer->printerName()));
}

void QtPrinting::setCurrentIndex(int index)
{
    const QStringList names = printerNames();
    if (index < 0 || index >= names.size())
        throw RangeError(PrintBackendText::tr("There is no printer number %1.").arg(index));
    // A fresh printer object: one that started without any printer writes PDF
    // and would stay in that mode when merely renamed.
    if (!isPdf())
        m_printer = std::make_unique<QPrinter>(printerInfo(names.at(index)), QPrinter::HighResolution);
    selectDefaultPaper();
}

std::vector<Paper> QtPrinting::papers() const
{
    return papersOf(paperEntries(*m_printer, isPdf()));
}

void QtPrinting::selectDefaultPaper()
{
    QPageSize size(QPageSize::A4);
    if (!isPdf()) {
        const QPageSize preferred = printerInfo(m_printer->printerName()).defaultPageSize();
        if (preferred.isValid())
            size = preferred;
    }
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setPageSize(size);
    m_paperId = paperIdOfSize(paperEntries(*m_printer, isPdf()), size);
}

int QtPrinting::currentPaperId() const
{
    return m_paperId;
}

void QtPrinting::setPaperId(int id)
{
    for (const PaperEntry& entry : paperEntries(*m_printer, isPdf())) {
        if (entry.paper.id != id)
            continue;
        // The custom paper keeps the current size until it is given one.
        if (entry.size.isValid() && !m_printer->setPageSize(entry.size))
            throw PrintError(PrintBackendText::tr("The printer does not accept the paper %1.").arg(entry.paper.name));
        m_paperId = id;
        return;
    }
    throw RangeError(PrintBackendText::tr("The printer has no paper number %1.").arg(id));
}

void QtPrinting::setCustomPaper(int widthTenths, int lengthTenths)
{
    const QPageSize size(QSizeF(widthTenths / 10.0, lengthTenths / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    if (!size.isValid() || !m_printer->setPageSize(size))
        throw PrintError(PrintBackendText::tr("The printer does not accept a paper of %1 x %2 mm.")
                             .arg(widthTenths / 10.0)
                             .arg(lengthTenths / 10.0));
    m_printer->setPageOrientation(QPageLayout::Landscape);
    m_paperId = kCustomPaperId;
}

QSizeF QtPrinting::pageSizeMM() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void QtPrinting::showProperties(QWidget* parent)
{
    if (!isPdf())
        CheckCupsServerAnswers();
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
    m_paperId = paperIdOfSize(paperEntries(*m_printer, isPdf()), m_printer->pageLayout().pageSize());
}

void QtPrinting::printImage(const QImage& picture, int dpi, const QString& title)
{
    if (picture.isNull() || dpi <= 0)
        throw PrintError(PrintBackendText::tr("There is nothing to print."));
    if (!isPdf()) {
        printOnServer(picture, dpi, title);
        return;
    }
    m_printer->setDocName(title);
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    drawCentred(*m_printer, m_printer->paperRect(QPrinter::DevicePixel), m_printer->resolution(), picture, dpi, m_pdfPath);
    if (m_printer->printerState() == QPrinter::Error)
        throw PrintError(PrintBackendText::tr("Printing on %1 failed.").arg(m_pdfPath));
}

// Qt hands its jobs to CUPS without looking at the answer. The page is drawn
// as Qt would send it, a PDF file of the printer's page, and handed over here,
// where the server's answer is known: a job number, or why it was refused.
// A PDF writer rather than a printer object draws it: the latter would ask
// the server for its default printer.
void QtPrinting::printOnServer(const QImage& picture, int dpi, const QString& title)
{
    const QString printerName = m_printer->printerName();
    QTemporaryDir folder;
    if (!folder.isValid())
        throw PrintError(PrintBackendText::tr("Printing on %1 failed: no temporary folder can be made in %2 (%3).")
                             .arg(printerName, QDir::toNativeSeparators(QDir::tempPath()), folder.errorString()));
    const QString file = folder.filePath(QStringLiteral("job.pdf"));
    const QPageLayout layout = m_printer->pageLayout();
    writePdfPage(file, layout, m_printer->resolution(), picture, dpi, title, printerName);
    // The options Qt gives such a job.
    CupsOptions options{{"media", layout.pageSize().key().toUtf8()}};
    if (layout.orientation() == QPageLayout::Landscape)
        options.emplace_back("landscape", "");
    switch (m_printer->duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                                    : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    // The printer's own options set in its dialogs (Qt's property key for them).
    const QStringList own = m_printer->printEngine()->property(kCupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < own.size(); i += 2)
        options.emplace_back(own.at(i).toUtf8(), own.at(i + 1).toUtf8());
    SubmitCupsJob(printerName, file, title, options);
}

} // namespace platform

extern "C" __attribute__((visibility("default"))) const platform::PrintModule* VorlanePrintModuleV1()
{
    using namespace platform;
    static const PrintModule module{
        .system = [] { return std::unique_ptr<PrintBackend>(std::make_unique<QtPrinting>()); },
        .pdf = [](const QString& path, const QString& name) {
            return std::unique_ptr<PrintBackend>(std::make_unique<QtPrinting>(path, name));
        },
    };
    return &module;
}
