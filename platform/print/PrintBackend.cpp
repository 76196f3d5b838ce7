#include "platform/print/PrintBackend.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

std::unique_ptr<PrintBackend>& processBackend()
{
    static std::unique_ptr<PrintBackend> backend;
    return backend;
}

} // namespace

PrintBackend& Printer()
{
    std::unique_ptr<PrintBackend>& backend = processBackend();
    if (!backend)
        backend = std::make_unique<QtPrintBackend>();
    return *backend;
}

std::unique_ptr<PrintBackend> SetPrinter(std::unique_ptr<PrintBackend> backend)
{
    std::unique_ptr<PrintBackend> previous = std::move(processBackend());
    processBackend() = std::move(backend);
    return previous;
}

// ---- Qt backend ----

QtPrintBackend::QtPrintBackend() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    selectDefaultPaper();
}

QtPrintBackend::QtPrintBackend(const QString& pdfFilePath, const QString& pdfPrinterName)
    : m_printer(std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution))
    , m_pdfPath(pdfFilePath)
    , m_pdfPrinterName(pdfPrinterName)
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfFilePath);
    selectDefaultPaper();
}

QtPrintBackend::~QtPrintBackend() = default;

QStringList QtPrintBackend::printerNames() const
{
    if (isPdf())
        return {m_pdfPrinterName};
    return QPrinterInfo::availablePrinterNames();
}

int QtPrintBackend::currentIndex() const
{
    if (isPdf())
        return 0;
    return int(printerNames().indexOf(m_printer->printerName()));
}

void QtPrintBackend::setCurrentIndex(int index)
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

std::vector<Paper> QtPrintBackend::papers() const
{
    return papersOf(paperEntries(*m_printer, isPdf()));
}

void QtPrintBackend::selectDefaultPaper()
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

int QtPrintBackend::currentPaperId() const
{
    return m_paperId;
}

void QtPrintBackend::setPaperId(int id)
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

void QtPrintBackend::setCustomPaper(int widthTenths, int lengthTenths)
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

QSizeF QtPrintBackend::pageSizeMM() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void QtPrintBackend::showProperties(QWidget* parent)
{
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
    m_paperId = paperIdOfSize(paperEntries(*m_printer, isPdf()), m_printer->pageLayout().pageSize());
}

void QtPrintBackend::printImage(const QImage& picture, int dpi, const QString& title)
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

// ---- Fake backend ----

FakePrintBackend::FakePrintBackend(std::vector<FakePrinter> printers) : m_printers(std::move(printers))
{
    if (!m_printers.empty())
        setCurrentIndex(0);
}

QStringList FakePrintBackend::printerNames() const
{
    QStringList names;
    for (const FakePrinter& printer : m_printers)
        names.append(printer.name);
    return names;
}

int FakePrintBackend::currentIndex() const
{
    if (failCurrentIndex)
        throw PrintError(QStringLiteral("no printer installed"));
    return m_index;
}

void FakePrintBackend::setCurrentIndex(int index)
{
    if (index < 0 || index >= int(m_printers.size()))
        throw RangeError(QStringLiteral("There is no printer number %1.").arg(index));
    m_index = index;
    m_paperId = m_printers.at(size_t(index)).defaultPaperId;
    landscape = false;
}

const FakePrintBackend::FakePrinter& FakePrintBackend::current() const
{
    return m_printers.at(size_t(m_index));
}

const FakePrintBackend::FakePaper* FakePrintBackend::findPaper(int id) const
{
    if (m_index < 0)
        return nullptr;
    for (const FakePaper& paper : current().papers)
        if (paper.paper.id == id)
            return &paper;
    return nullptr;
}

std::vector<Paper> FakePrintBackend::papers() const
{
    std::vector<Paper> papers;
    if (m_index >= 0)
        for (const FakePaper& paper : current().papers)
            papers.push_back(paper.paper);
    return papers;
}

int FakePrintBackend::currentPaperId() const
{
    return m_paperId;
}

void FakePrintBackend::setPaperId(int id)
{
    if (!findPaper(id))
        throw RangeError(QStringLiteral("The printer has no paper number %1.").arg(id));
    m_paperId = id;
}

void FakePrintBackend::setCustomPaper(int widthTenths, int lengthTenths)
{
    customWidthTenths = widthTenths;
    customLengthTenths = lengthTenths;
    landscape = true;
    m_paperId = kCustomPaperId;
}

QSizeF FakePrintBackend::pageSizeMM() const
{
    QSizeF portrait(210, 297);
    if (m_paperId == kCustomPaperId)
        portrait = QSizeF(customWidthTenths / 10.0, customLengthTenths / 10.0);
    else if (const FakePaper* paper = findPaper(m_paperId))
        portrait = paper->sizeMM;
    return landscape ? portrait.transposed() : portrait;
}

void FakePrintBackend::printImage(const QImage& picture, int dpi, const QString& title)
{
    jobs.push_back({picture, dpi, title, pageSizeMM()});
}

} // namespace platform
