// Qt's printing: the print module's backends and its entry.
#include "platform/print/PrintModule.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct PrintBackendText {
    Q_DECLARE_TR_FUNCTIONS(PrintBackendText)
};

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

// The numbered papers of the printer, or every size for a PDF file.
std::vector<PaperEntry> paperEntries(const QPrinter& printer, bool pdf)
{
    if (pdf)
        return numberPapers(everyStandardSize(), true);
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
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

    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfPath;
    QString m_pdfPrinterName;
    int m_paperId = 0;
};

QtPrinting::QtPrinting() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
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
    return QPrinterInfo::availablePrinterNames();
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
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(names.at(index)), QPrinter::HighResolution);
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
        const QPageSize preferred = QPrinterInfo::printerInfo(m_printer->printerName()).defaultPageSize();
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
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
    m_paperId = paperIdOfSize(paperEntries(*m_printer, isPdf()), m_printer->pageLayout().pageSize());
}

void QtPrinting::printImage(const QImage& picture, int dpi, const QString& title)
{
    if (picture.isNull() || dpi <= 0)
        throw PrintError(PrintBackendText::tr("There is nothing to print."));
    m_printer->setDocName(title);
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        throw PrintError(PrintBackendText::tr("Cannot start printing on %1.").arg(isPdf() ? m_pdfPath : m_printer->printerName()));
    try {
        // Natural size: the picture's pixels at its own resolution, in printer pixels.
        const double scale = m_printer->resolution() / double(dpi);
        const QSizeF size(picture.width() * scale, picture.height() * scale);
        const QRectF page = m_printer->paperRect(QPrinter::DevicePixel);
        const QRectF target(page.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(target, picture);
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end() || m_printer->printerState() == QPrinter::Error)
        throw PrintError(PrintBackendText::tr("Printing on %1 failed.").arg(isPdf() ? m_pdfPath : m_printer->printerName()));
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
