#pragma once
// The printer state of the program: the installed printers, the current
// printer, its papers and current paper, a custom landscape paper, and the
// printing of one picture. One backend serves the whole process (Printer()),
// as a desktop's printer object does; tests install a fake one.
//
// Paper identifiers follow the Windows paper numbers where a size has one;
// 256 is the user-defined (custom) paper, listed only by printers that accept
// custom sizes; other sizes get identifiers of their own, never 256.
#include "platform/Exception.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

struct Paper {
    int id = 0;
    QString name;
    friend bool operator==(const Paper&, const Paper&) = default;
};

// A failure of the printing system; the message names the printer and the reason.
class PrintError : public Exception {
public:
    using Exception::Exception;
};

class PrintBackend {
public:
    static constexpr int kCustomPaperId = 256;

    virtual ~PrintBackend() = default;

    virtual QStringList printerNames() const = 0;
    // Index of the current printer in printerNames(); -1 when there is none.
    virtual int currentIndex() const = 0;
    // Makes that printer current with its default paper, portrait. Raises
    // RangeError for an index outside printerNames().
    virtual void setCurrentIndex(int index) = 0;
    // The papers of the current printer, in the printer's own order.
    virtual std::vector<Paper> papers() const = 0;
    virtual int currentPaperId() const = 0;
    // Raises RangeError for an identifier the current printer does not list.
    virtual void setPaperId(int id) = 0;
    // Makes the custom paper current: widthTenths across the feed, lengthTenths
    // along it (tenths of a millimetre), turned to landscape.
    virtual void setCustomPaper(int widthTenths, int lengthTenths) = 0;
    // Width and height of the page as it is printed (orientation applied), in mm.
    virtual QSizeF pageSizeMM() const = 0;
    // The printer's own settings dialog for the current printer and paper.
    virtual void showProperties(QWidget* parent) = 0;
    // Prints one page holding the picture at its natural size (its pixels at
    // dpi), centred on the page with no margins, as a job named title. The job
    // is ended even when drawing fails; failures raise PrintError.
    virtual void printImage(const QImage& picture, int dpi, const QString& title) = 0;
};

// The backend of the process; the Qt backend on the system's printers unless
// another one was installed.
PrintBackend& Printer();
// Installs a backend (tests: a fake one, or Qt's on a PDF file) and returns
// the one it replaces.
std::unique_ptr<PrintBackend> SetPrinter(std::unique_ptr<PrintBackend> backend);

// Qt's printing on the system's printers (CUPS), or on a PDF file that stands
// for one printer of the given name and accepts every paper. It runs in the
// module "libvorlane-print.so" beside the program, loaded when the first one
// is made, so that starting the program does not load Qt's printing support.
// Every question to the print server has a deadline of a few seconds: a server
// that does not answer raises PrintError. A printed picture is handed to the
// server as a job whose acceptance is known: a refused job raises PrintError
// naming the printer and the reason.
class QtPrintBackend : public PrintBackend {
public:
    QtPrintBackend();
    QtPrintBackend(const QString& pdfFilePath, const QString& pdfPrinterName);
    ~QtPrintBackend() override;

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
    std::unique_ptr<PrintBackend> m_printing;
};

// Printers and papers held in memory; printing only records what it was given.
class FakePrintBackend : public PrintBackend {
public:
    struct FakePaper {
        Paper paper;
        QSizeF sizeMM; // portrait width and height
    };
    struct FakePrinter {
        QString name;
        std::vector<FakePaper> papers;
        int defaultPaperId = 0;
    };
    struct PrintedJob {
        QImage picture;
        int dpi = 0;
        QString title;
        QSizeF pageSizeMM;
    };

    explicit FakePrintBackend(std::vector<FakePrinter> printers);

    QStringList printerNames() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    std::vector<Paper> papers() const override;
    int currentPaperId() const override;
    void setPaperId(int id) override;
    void setCustomPaper(int widthTenths, int lengthTenths) override;
    QSizeF pageSizeMM() const override;
    void showProperties(QWidget*) override { ++propertiesShown; }
    void printImage(const QImage& picture, int dpi, const QString& title) override;

    // Reading the current index raises, as a printing system without printers does.
    bool failCurrentIndex = false;
    bool landscape = false;
    // The last custom paper, in tenths of a millimetre.
    int customWidthTenths = 0;
    int customLengthTenths = 0;
    int propertiesShown = 0;
    std::vector<PrintedJob> jobs;

private:
    const FakePrinter& current() const;
    const FakePaper* findPaper(int id) const;

    std::vector<FakePrinter> m_printers;
    int m_index = -1;
    int m_paperId = 0;
};

} // namespace platform
