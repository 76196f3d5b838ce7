#include "app/rules/ID.Management.Module.h"

#include <QCoreApplication>
#include <type_traits>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct IDManagementModuleText {
    Q_DECLARE_TR_FUNCTIONS(IDManagementModuleText)
};

const QString kTable = QStringLiteral("ID");

// One column of table ID and the record field it holds. The reader and both
// writers walk the same table, so they cannot drift apart. ID and
// BlackAndWhite are handled by the operations themselves.
struct Column {
    const char* name;
    QVariant (*get)(const TIDInformation&);
    void (*set)(TIDInformation&, const QVariant&);
};

template <auto Field>
QVariant Get(const TIDInformation& rule)
{
    using T = std::remove_cvref_t<decltype(rule.*Field)>;
    if constexpr (std::is_enum_v<T>)
        return EnumToOrd(rule.*Field);
    else
        return QVariant::fromValue(rule.*Field);
}

// An empty column reads as 0, false or the empty text.
template <auto Field>
void Set(TIDInformation& rule, const QVariant& value)
{
    using T = std::remove_cvref_t<decltype(rule.*Field)>;
    if constexpr (std::is_enum_v<T>)
        rule.*Field = OrdToEnum<T>(value.toInt());
    else if constexpr (std::is_same_v<T, QString>)
        rule.*Field = value.toString();
    else if constexpr (std::is_same_v<T, bool>)
        rule.*Field = value.toBool();
    else if constexpr (std::is_same_v<T, double>)
        rule.*Field = value.toDouble();
    else
        rule.*Field = value.toInt();
}

template <auto Field>
constexpr Column Plain(const char* name)
{
    return {name, &Get<Field>, &Set<Field>};
}

// Money is kept in ten-thousandths and stored as its floating value.
QVariant GetPrice(const TIDInformation& rule)
{
    return double(rule.Price) / 10000.0;
}

void SetPrice(TIDInformation& rule, const QVariant& value)
{
    const double scaled = RoundHalfEven(value.toDouble() * 10000.0);
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(scaled >= -limit && scaled < limit))
        throw platform::DatabaseError(IDManagementModuleText::tr("The value of column Price in table ID is out of range."));
    rule.Price = TCurrency(scaled);
}

using R = TIDInformation;
const Column kColumns[] = {
    Plain<&R::Name>("NameEN"),
    Plain<&R::Width>("Width"),
    Plain<&R::Height>("Height"),
    Plain<&R::DpiResolution>("DpiResolution"),
    Plain<&R::UnitMeasure_ID>("UnitMeasure_ID"),
    Plain<&R::Type_ID>("Type_ID"),
    Plain<&R::BackgroundDesc>("BackgroundDescEN"),
    Plain<&R::FaceDetectionMethod>("FaceDetectionMethod"),
    Plain<&R::TopMargin>("TopMargin"),
    Plain<&R::BottomMargin>("BottomMargin"),
    Plain<&R::FacialArea>("FacialArea"),
    Plain<&R::HeadSize>("HeadSize"),
    Plain<&R::NumberOfPhotos>("NumberOfPhotos"),
    Plain<&R::PaperFinishID>("PaperFinish_ID"),
    Column{"Price", &GetPrice, &SetPrice},
    Plain<&R::PhotoCornerID>("PhotoCorner_ID"),
    Plain<&R::PhotoCornerWidth>("PhotoCornerWidth"),
    Plain<&R::PhotoCornerHeight>("PhotoCornerHeight"),
    Plain<&R::CheckFacialArea>("CheckFacialArea"),
    Plain<&R::FacialAreaFrom>("FacialAreaFrom"),
    Plain<&R::FacialAreaTo>("FacialAreaTo"),
    Plain<&R::CheckEyeDistance>("CheckEyeDistance"),
    Plain<&R::EyeDistanceFrom>("EyeDistanceFrom"),
    Plain<&R::EyeDistanceTo>("EyeDistanceTo"),
    Plain<&R::Requirements>("RequirementsEN"),
    Plain<&R::CountryID>("CountryID"),
};

QVariantMap RuleColumns(const TIDInformation& rule)
{
    QVariantMap values;
    for (const Column& column : kColumns)
        values.insert(QLatin1String(column.name), column.get(rule));
    return values;
}

TIDNameList NameList(const platform::Rows& rows)
{
    TIDNameList list;
    list.reserve(rows.size());
    for (const platform::Row& row : rows)
        list.push_back({row.value(QStringLiteral("ID")).toInt(), row.value(QStringLiteral("NameEN")).toString()});
    return list;
}

void Append(TIDNameList& list, const TIDNameList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

TIDManagementModule::TIDManagementModule(QObject* owner) : QObject(owner) {}

void TIDManagementModule::GetCountries(TIDNameList& List)
{
    // Ordered without regard to case, as the names are shown to the user.
    Append(List, NameList(FFDDBConnection.query(
                     QStringLiteral("SELECT * FROM Countries ORDER BY NameEN COLLATE NOCASE, ID"))));
}

void TIDManagementModule::GetIDTypes(TIDNameList& List)
{
    Append(List, NameList(FFDDBConnection.query(QStringLiteral("SELECT * FROM IDType"))));
}

QString TIDManagementModule::GetCountryName(int CountryID)
{
    const std::optional<platform::Row> row =
        FFDDBConnection.queryFirst(QStringLiteral("SELECT NameEN FROM Countries WHERE ID = ?"), {CountryID});
    return row ? row->value(QStringLiteral("NameEN")).toString() : QString();
}

void TIDManagementModule::LoadAvailabelID(int CountryID, const std::function<void(const TIDNameList&)>& OnLoad)
{
    // Identifier order: a rule just appended (MAX + 1) is the last row.
    const TIDNameList rules = NameList(FFDDBConnection.query(
        QStringLiteral("SELECT Id, NameEn FROM ID WHERE (ID.CountryID = ?) ORDER BY Id"), {CountryID}));
    if (OnLoad)
        OnLoad(rules);
}

bool TIDManagementModule::LoadIDInfo(int ID_Id, TIDInformation& IDInformation)
{
    const std::optional<platform::Row> row =
        FFDDBConnection.queryFirst(QStringLiteral("SELECT * FROM ID WHERE (Id = ?)"), {ID_Id});
    if (!row)
        return false;
    // Filled into a copy, so that a bad row leaves the caller's record as it was.
    TIDInformation read = IDInformation;
    read.ID = row->value(QStringLiteral("ID")).toInt();
    for (const Column& column : kColumns)
        column.set(read, row->value(QLatin1String(column.name)));
    IDInformation = read;
    return true;
}

void TIDManagementModule::AddID(const TIDInformation& IDInfo)
{
    QVariantMap values = RuleColumns(IDInfo);
    values.insert(QStringLiteral("BlackAndWhite"), IDInfo.BlackAndWhite);
    platform::Transaction transaction(FFDDBConnection);
    values.insert(QStringLiteral("ID"), FFDDBConnection.nextId(kTable));
    FFDDBConnection.appendRow(kTable, values);
    transaction.commit();
}

void TIDManagementModule::EditID(const TIDInformation& IDInfo)
{
    FFDDBConnection.updateRow(kTable, IDInfo.ID, RuleColumns(IDInfo));
}

void TIDManagementModule::DeleteID(int ID)
{
    FFDDBConnection.deleteRow(kTable, ID);
}
