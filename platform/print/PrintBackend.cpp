/*
 * Keeps one print backend for the whole process. Printer() creates the Qt backend on the first
 * call unless SetPrinter has already installed another. The Qt backend passes every call to a
 * printing object that the print module supplies. The fake backend instead keeps a list of
 * printers in memory and records each printed image along with the page size in effect at that
 * moment.
 */
#include "platform/print/PrintBackend.h"

#include "platform/modules/ProgramModule.h"
#include "platform/print/PrintModule.h"

namespace platform {

namespace {

// A function-local static, so it starts out empty and is shared by Printer() and SetPrinter().
std::unique_ptr<PrintBackend>& processBackend()
{
    static std::unique_ptr<PrintBackend> backend;
    return backend;
}

} // namespace

PrintBackend& Printer()
{
    std::unique_ptr<PrintBackend>& backend = processBackend();
    // Creating the backend here is what loads the print module; after SetPrinter(nullptr) the next
    // call creates a fresh Qt backend.
    if (!backend)
        backend = std::make_unique<QtPrintBackend>();
    return *backend;
}

std::unique_ptr<PrintBackend> SetPrinter(std::unique_ptr<PrintBackend> backend)
{
    // The old backend goes back to the caller, possibly empty; references returned earlier by
    // Printer() stay valid only as long as the caller keeps it.
    std::unique_ptr<PrintBackend> previous = std::move(processBackend());
    processBackend() = std::move(backend);
    return previous;
}

// ---- Qt backend: Qt's printing lives in the print module ----

const PrintModule& ThePrintModule()
{
    return ProgramModuleInterface<PrintModule>(QStringLiteral("libvorlane-print.so"), kPrintModuleEntry);
}

// The system's printers; the other constructor prints into the PDF file instead.
QtPrintBackend::QtPrintBackend() : m_printing(ThePrintModule().system()) {}

QtPrintBackend::QtPrintBackend(const QString& pdfFilePath, const QString& pdfPrinterName)
    : m_printing(ThePrintModule().pdf(pdfFilePath, pdfPrinterName))
{
}

QtPrintBackend::~QtPrintBackend() = default;

QStringList QtPrintBackend::printerNames() const
{
    return m_printing->printerNames();
}

int QtPrintBackend::currentIndex() const
{
    return m_printing->currentIndex();
}

void QtPrintBackend::setCurrentIndex(int index)
{
    m_printing->setCurrentIndex(index);
}

std::vector<Paper> QtPrintBackend::papers() const
{
    return m_printing->papers();
}

int QtPrintBackend::currentPaperId() const
{
    return m_printing->currentPaperId();
}

void QtPrintBackend::setPaperId(int id)
{
    m_printing->setPaperId(id);
}

void QtPrintBackend::setCustomPaper(int widthTenths, int lengthTenths)
{
    m_printing->setCustomPaper(widthTenths, lengthTenths);
}

QSizeF QtPrintBackend::pageSizeMM() const
{
    return m_printing->pageSizeMM();
}

void QtPrintBackend::showProperties(QWidget* parent)
{
    m_printing->showProperties(parent);
}

void QtPrintBackend::printImage(const QImage& picture, int dpi, const QString& title)
{
    m_printing->printImage(picture, dpi, title);
}

// ---- Fake backend ----

FakePrintBackend::FakePrintBackend(std::vector<FakePrinter> printers) : m_printers(std::move(printers))
{
    // Selecting printer 0 also sets the current paper to that printer's default.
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
    // When set, this simulates a system with no printer installed.
    if (failCurrentIndex)
        throw PrintError(QStringLiteral("no printer installed"));
    return m_index;
}

void FakePrintBackend::setCurrentIndex(int index)
{
    // With two printers only 0 and 1 pass; 2 raises RangeError.
    if (index < 0 || index >= int(m_printers.size()))
        throw RangeError(QStringLiteral("There is no printer number %1.").arg(index));
    m_index = index;
    // Changing printer resets the paper to the new printer's default and clears landscape, which
    // only setCustomPaper turns on.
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
    // A custom paper is always reported as landscape: 1000 by 1500 tenths gives a portrait of 100
    // by 150 mm, which pageSizeMM returns as 150 by 100.
    landscape = true;
    m_paperId = kCustomPaperId;
}

QSizeF FakePrintBackend::pageSizeMM() const
{
    // 210 by 297 mm is used when the current paper id matches none of the current printer's
    // papers.
    QSizeF portrait(210, 297);
    if (m_paperId == kCustomPaperId)
        portrait = QSizeF(customWidthTenths / 10.0, customLengthTenths / 10.0);
    else if (const FakePaper* paper = findPaper(m_paperId))
        portrait = paper->sizeMM;
    return landscape ? portrait.transposed() : portrait;
}

void FakePrintBackend::printImage(const QImage& picture, int dpi, const QString& title)
{
    // The page size is captured at this point, so later paper changes do not alter jobs already
    // recorded.
    jobs.push_back({picture, dpi, title, pageSizeMM()});
}

} // namespace platform
