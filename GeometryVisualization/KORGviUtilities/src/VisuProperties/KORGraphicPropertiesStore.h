#ifndef KORGraphicPropertiesStore_h
#define KORGraphicPropertiesStore_h

#include "KORAsmGraphicAttribut.h"
#include "KOREdgeGraphicAttribut.h"
#include "KORIProperty.h"
#include "KORIVisProperties.h"
#include "KORLineicGraphicAttribut.h"
#include "KORMeshGraphicAttribut.h"
#include "KORPointGraphicAttribut.h"
#include "KORShowMode.h"
#include "KORVisPropertiesValues.h"
#include "KORVisSettings.h"

#include <cstdint>
#include <initializer_list>

// What the graphic-property extensions of the lineic, edge, point, mesh and assembly kinds share: the
// older attribute of a kind, kept on the object as one 32-bit word or two (the first the low half), and
// the visualisation-property record that replaces it once migrated.

// The names and packing of each kind.
template <class Attribute>
struct KORGraphicAttributeKind;

template <>
struct KORGraphicAttributeKind<KORLineicGraphicAttribut>
{
  static constexpr const char* Record = "VPLine";
  static constexpr const char* First = "LineicVisuAttr";
  static constexpr const char* Second = nullptr;
  static constexpr int GeometryType = 3;
  static uint64_t Value(const KORLineicGraphicAttribut& iAttribute) { return iAttribute.GetValue(); }
  static KORLineicGraphicAttribut Make(uint64_t iValue) { return KORLineicGraphicAttribut(uint32_t(iValue)); }
};

template <>
struct KORGraphicAttributeKind<KOREdgeGraphicAttribut>
{
  static constexpr const char* Record = "VPEdge";
  static constexpr const char* First = "EdgeVisuAttr";
  static constexpr const char* Second = nullptr;
  static constexpr int GeometryType = 2;
  static uint64_t Value(const KOREdgeGraphicAttribut& iAttribute) { return iAttribute.GetValue(); }
  static KOREdgeGraphicAttribut Make(uint64_t iValue) { return KOREdgeGraphicAttribut(uint32_t(iValue)); }
};

template <>
struct KORGraphicAttributeKind<KORPointGraphicAttribut>
{
  static constexpr const char* Record = "VPPoint";
  static constexpr const char* First = "PointVisuAttr";
  static constexpr const char* Second = nullptr;
  static constexpr int GeometryType = 4;
  static uint64_t Value(const KORPointGraphicAttribut& iAttribute) { return iAttribute.GetValue(); }
  static KORPointGraphicAttribut Make(uint64_t iValue) { return KORPointGraphicAttribut(uint32_t(iValue)); }
};

template <>
struct KORGraphicAttributeKind<KORMeshGraphicAttribut>
{
  static constexpr const char* Record = "VPMesh";
  static constexpr const char* First = "MeshVisuAttr";
  static constexpr const char* Second = "MeshVisuAttr1";
  static constexpr int GeometryType = 1;
  static uint64_t Value(const KORMeshGraphicAttribut& iAttribute) { return iAttribute.GetDULLValue(); }
  static KORMeshGraphicAttribut Make(uint64_t iValue) { return KORMeshGraphicAttribut(iValue); }
};

template <>
struct KORGraphicAttributeKind<KORAsmGraphicAttribut>
{
  static constexpr const char* Record = "VPAsm";
  static constexpr const char* First = "AsmVisuAttr";
  static constexpr const char* Second = "AsmVisuAttr1";
  static constexpr int GeometryType = 5;
  static uint64_t Value(const KORAsmGraphicAttribut& iAttribute) { return iAttribute.GetDULLValue(); }
  static KORAsmGraphicAttribut Make(uint64_t iValue) { return KORAsmGraphicAttribut(iValue); }
};

namespace KORGraphicPropertiesStore
{
// Show and pick are kept in the global record, geometry type 0.
inline bool IsGlobal(KORVisPropertyType iType)
{
  return iType == KORVPShow || iType == KORVPPick;
}

// 1 when the object serves KORIProperty and carries the named property.
int Carries(KORBaseUnknown* iObject, const char* iName);

// The stored value of an older attribute: the first word, and the second (high half) when the kind has
// one; a missing or unreadable second word keeps the high half of iDefault. false, with nothing read,
// without KORIProperty or when the first word is absent or not a word.
bool ReadValue(KORBaseUnknown* iObject, const char* iFirst, const char* iSecond, uint64_t iDefault,
               uint64_t& oValue);
// Stores the value as one word or two; nothing without KORIProperty.
void WriteValue(KORBaseUnknown* iObject, const char* iFirst, const char* iSecond, uint64_t iValue);

// Stores property iType of iValues as property number 0 of geometry type iGeometryType (0 for show and
// pick) through the object's KORIVisProperties: the store's result, E_FAIL without the interface.
long StoreVisProperty(KORBaseUnknown* iObject, const KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                      int iGeometryType);
// Reads property iType the same way into oValues.
long ReadVisProperty(KORBaseUnknown* iObject, KORVisPropertiesValues& oValues, KORVisPropertyType iType,
                     int iGeometryType);

// Stores the values moved from an older attribute, each type of iTypes the values carry under
// iGeometryType then show and pick under 0, and only once every one is stored removes the older
// attribute's words: S_OK, or E_FAIL with the older attribute kept.
long StoreMigration(KORBaseUnknown* iObject, KORIVisProperties* iProperties, const KORVisPropertiesValues& iValues,
                    std::initializer_list<KORVisPropertyType> iTypes, int iGeometryType, const char* iFirst,
                    const char* iSecond);

// 1 when the values carry property iType.
int CarriesType(const KORVisPropertiesValues& iValues, KORVisPropertyType iType);

// The older attribute as stored, or a new one.
template <class Attribute>
Attribute ReadAttribute(KORBaseUnknown* iObject)
{
  using Kind = KORGraphicAttributeKind<Attribute>;
  const Attribute fresh;
  uint64_t value = 0;
  if (!ReadValue(iObject, Kind::First, Kind::Second, Kind::Value(fresh), value))
    return fresh;
  return Kind::Make(value);
}

template <class Attribute>
void WriteAttribute(KORBaseUnknown* iObject, const Attribute& iAttribute)
{
  using Kind = KORGraphicAttributeKind<Attribute>;
  WriteValue(iObject, Kind::First, Kind::Second, Kind::Value(iAttribute));
}

// Changes the stored older attribute (a new one when there is none); nothing without KORIProperty.
template <class Attribute, class Change>
void ChangeAttribute(KORBaseUnknown* iObject, Change iChange)
{
  if (!KORIProperty_var(iObject).GetPointer())
    return;
  Attribute attribute = ReadAttribute<Attribute>(iObject);
  iChange(attribute);
  WriteAttribute(iObject, attribute);
}

// The older attribute a member keeps in memory (edge, mesh): loaded from the object once it carries
// one (the load is then done), the default until then, so that every use reloads it.
template <class Attribute>
void InitCached(KORBaseUnknown* iObject, Attribute& oCached, int& oLoadPending)
{
  oLoadPending = Carries(iObject, KORGraphicAttributeKind<Attribute>::First) ? 0 : 1;
  oCached = ReadAttribute<Attribute>(iObject);
}

// Changes the attribute in memory and stores it; nothing without KORIProperty.
template <class Attribute, class Change>
void ChangeCached(KORBaseUnknown* iObject, Attribute& ioCached, int& ioLoadPending, Change iChange)
{
  if (!KORIProperty_var(iObject).GetPointer())
    return;
  if (ioLoadPending)
    InitCached(iObject, ioCached, ioLoadPending);
  iChange(ioCached);
  WriteAttribute(iObject, ioCached);
}

// Moves the older attribute of a kind into its records: 1 when there is nothing to move (no
// KORIProperty, no attribute), E_FAIL without KORIVisProperties or when a record is refused (the older
// attribute is then kept), S_OK once moved. iFill puts the attribute's properties into the values.
template <class Attribute, class Fill>
long MigrateAttribute(KORBaseUnknown* iObject, int iGeometryType, std::initializer_list<KORVisPropertyType> iTypes,
                      Fill iFill)
{
  using Kind = KORGraphicAttributeKind<Attribute>;
  if (!Carries(iObject, Kind::First))
    return 1;
  const Attribute attribute = ReadAttribute<Attribute>(iObject);
  KORIVisProperties_var properties(iObject);
  if (!properties.GetPointer())
    return E_FAIL;
  KORVisPropertiesValues values;
  iFill(attribute, values);
  return StoreMigration(iObject, properties, values, iTypes, iGeometryType, Kind::First, Kind::Second);
}

// Reads one property of a member when the switch is on and the marker of the type is there (the
// record of the kind, or "VPGlobal" for show and pick): the read's result, E_FAIL without
// KORIVisProperties, or 1 (S_FALSE) when the older attribute answers. Every read sets the member's
// pending flag from the marker.
long ReadMarked(KORBaseUnknown* iObject, const char* iRecord, int& ioMigrationPending, int iGeometryType,
                KORVisPropertiesValues& oValues, KORVisPropertyType iType);

// A setter of a member: with the switch off iOff changes the older attribute; with it on property
// iType of iValues is stored, after the older attribute has been moved when migration is pending.
template <class Member, class Off>
void SetMemberProperty(Member& ioMember, const KORVisPropertiesValues& iValues, KORVisPropertyType iType,
                       int iMigrationPending, int iGeometryType, Off iOff)
{
  if (!KORVADR4())
  {
    iOff();
    return;
  }
  if (iMigrationPending)
    ioMember.MigrateToVisProperties(iGeometryType);
  StoreVisProperty(ioMember.GetExtendedObject(), iValues, iType, IsGlobal(iType) ? 0 : iGeometryType);
}

// What a getter of a member answers after ReadMarked answered iRead: the older attribute's value when
// it answers (S_FALSE; iAttribute gives the attribute), else the value read, 0 when none was read.
// A colour answers 1 when read as set on the object (S_OK), 0 from the standard properties.
template <class GetAttribute>
int AnswerColor(long iRead, const KORVisPropertiesValues& iValues, GetAttribute iAttribute, int& oRed, int& oGreen,
                int& oBlue)
{
  unsigned int red = 0, green = 0, blue = 0;
  int answer = 0;
  if (iRead == S_FALSE)
    answer = iAttribute().GetColor(red, green, blue);
  else if (!iValues.GetColor(red, green, blue))
    return 0;
  else
    answer = iRead == S_OK ? 1 : 0;
  oRed = static_cast<int>(red);
  oGreen = static_cast<int>(green);
  oBlue = static_cast<int>(blue);
  return answer;
}

// The same for a one-value property: iGet reads it from the values (1 when carried), iAttributeValue
// from the older attribute.
template <class GetValue, class GetAttributeValue>
int AnswerValue(long iRead, GetValue iGet, GetAttributeValue iAttributeValue)
{
  if (iRead == S_FALSE)
    return iAttributeValue();
  unsigned int value = 0;
  return iGet(value) ? static_cast<int>(value) : 0;
}

// Show and pick: shown and pickable when nothing was read.
template <class GetAttribute>
KORShowMode AnswerShow(long iRead, const KORVisPropertiesValues& iValues, GetAttribute iAttribute)
{
  if (iRead == S_FALSE)
    return iAttribute().GetShowMode();
  KORShowAttribut show = KORShowAttr;
  return iValues.GetShow(show) ? ConvertFromShowAttribut(show) : KORShow;
}

template <class GetAttribute>
KORPickMode AnswerPick(long iRead, const KORVisPropertiesValues& iValues, GetAttribute iAttribute)
{
  if (iRead == S_FALSE)
    return iAttribute().GetPickMode();
  unsigned int pick = 1;
  return iValues.GetPick(pick) && pick == 0 ? KORNoPick : KORPick;
}

// The colour (when set), show and pick of an older attribute, as moved into records.
template <class Attribute>
void FillCommon(const Attribute& iAttribute, KORVisPropertiesValues& oValues)
{
  unsigned int red = 0, green = 0, blue = 0;
  if (iAttribute.GetColor(red, green, blue))
    oValues.SetColor(red, green, blue, 0);
  oValues.SetShow(ConvertFromShowMode(iAttribute.GetShowMode()));
  oValues.SetPick(static_cast<unsigned int>(iAttribute.GetPickMode()));
}

// A lineic or edge attribute: the common properties, the line type and the thickness as width.
inline void FillLine(const KORLineGraphicAttribut& iAttribute, KORVisPropertiesValues& oValues)
{
  FillCommon(iAttribute, oValues);
  oValues.SetLineType(static_cast<unsigned int>(iAttribute.GetLineType()), 0);
  oValues.SetWidth(static_cast<unsigned int>(iAttribute.GetThickness()), 0);
}

// How a member reaches its older attribute: read from the object at every use (lineic, point)...
template <class Attribute>
struct FreshAttribute
{
  using Type = Attribute;
  KORBaseUnknown* Object;

  Attribute Stored() const { return ReadAttribute<Attribute>(Object); }
  template <class Modification>
  void Change(Modification iChange) const
  {
    ChangeAttribute<Attribute>(Object, iChange);
  }
  void Migrated() const {}
};

// ...or kept in memory once loaded (edge, mesh); a migration that removed it from the object drops it.
template <class Attribute>
struct CachedAttribute
{
  using Type = Attribute;
  KORBaseUnknown* Object;
  Attribute& Cached;
  int& LoadPending;

  const Attribute& Stored() const
  {
    if (LoadPending)
      InitCached(Object, Cached, LoadPending);
    return Cached;
  }
  template <class Modification>
  void Change(Modification iChange) const
  {
    ChangeCached(Object, Cached, LoadPending, iChange);
  }
  void Migrated() const { LoadPending = 1; }
};

// The logic every graphic-property member shares, over the member's state: its pending migration, its
// geometry type and the way it reaches its older attribute. Setters called back on the member go
// through its own (virtual) functions.
template <class Member, class Access>
class MemberCore
{
public:
  using Attribute = typename Access::Type;
  using Kind = KORGraphicAttributeKind<Attribute>;

  MemberCore(Member& ioMember, int& ioMigrationPending, int& ioGeometryType, Access iAccess)
    : _member(ioMember), _migrationPending(ioMigrationPending), _geometryType(ioGeometryType), _access(iAccess)
  {
  }

  long Read(KORVisPropertiesValues& oValues, KORVisPropertyType iType)
  {
    return ReadMarked(_member.GetExtendedObject(), Kind::Record, _migrationPending, _geometryType, oValues, iType);
  }

  // Stores property iType of iValues, or with the switch off lets iChange change the older attribute.
  template <class Change>
  void Set(const KORVisPropertiesValues& iValues, KORVisPropertyType iType, Change iChange)
  {
    SetMemberProperty(_member, iValues, iType, _migrationPending, _geometryType, [&] { _access.Change(iChange); });
  }

  void SetColor(int iRed, int iGreen, int iBlue)
  {
    KORVisPropertiesValues values;
    const auto red = static_cast<unsigned int>(iRed), green = static_cast<unsigned int>(iGreen),
               blue = static_cast<unsigned int>(iBlue);
    values.SetColor(red, green, blue, 0);
    Set(values, KORVPColor, [&](Attribute& ioAttribute) { ioAttribute.SetColor(red, green, blue); });
  }

  int GetColor(int& oRed, int& oGreen, int& oBlue)
  {
    KORVisPropertiesValues values;
    const long read = Read(values, KORVPColor);
    return AnswerColor(read, values, [this] { return _access.Stored(); }, oRed, oGreen, oBlue);
  }

  // A one-value property: iGet reads it from the values, iAttributeValue from the older attribute.
  template <class GetValue, class GetAttributeValue>
  int Get(KORVisPropertyType iType, GetValue iGet, GetAttributeValue iAttributeValue)
  {
    KORVisPropertiesValues values;
    const long read = Read(values, iType);
    return AnswerValue(
      read, [&](unsigned int& oValue) { return iGet(values, oValue); },
      [&] { return iAttributeValue(_access.Stored()); });
  }

  void SetShowMode(KORShowMode iMode)
  {
    KORVisPropertiesValues values;
    values.SetShow(ConvertFromShowMode(iMode));
    Set(values, KORVPShow, [iMode](Attribute& ioAttribute) { ioAttribute.SetShowMode(iMode); });
  }

  KORShowMode GetShowMode()
  {
    KORVisPropertiesValues values;
    const long read = Read(values, KORVPShow);
    return AnswerShow(read, values, [this] { return _access.Stored(); });
  }

  void SetPickMode(KORPickMode iMode)
  {
    KORVisPropertiesValues values;
    values.SetPick(static_cast<unsigned int>(iMode));
    Set(values, KORVPPick, [iMode](Attribute& ioAttribute) { ioAttribute.SetPickMode(iMode); });
  }

  KORPickMode GetPickMode()
  {
    KORVisPropertiesValues values;
    const long read = Read(values, KORVPPick);
    return AnswerPick(read, values, [this] { return _access.Stored(); });
  }

  // Copies iOther onto the member: colour, then what iCopyOwn copies of the kind's own properties,
  // then pick and show.
  template <class Other, class CopyOwn>
  void SetValue(Other* iOther, CopyOwn iCopyOwn)
  {
    if (KORVADR4() && _migrationPending)
      _member.MigrateToVisProperties(_geometryType);
    if (!iOther)
      return;
    int red = 0, green = 0, blue = 0;
    iOther->GetColor(red, green, blue);
    _member.SetColor(red, green, blue);
    iCopyOwn(*iOther);
    _member.SetPickMode(iOther->GetPickMode());
    _member.SetShowMode(iOther->GetShowMode());
  }

  template <class Fill>
  long Migrate(int iGeometryType, std::initializer_list<KORVisPropertyType> iTypes, Fill iFill)
  {
    _migrationPending = 0;
    _geometryType = iGeometryType;
    const long result = MigrateAttribute<Attribute>(_member.GetExtendedObject(), iGeometryType, iTypes, iFill);
    if (result == E_FAIL)
      _migrationPending = 1;
    if (result == S_OK)
      _access.Migrated();
    return result;
  }

private:
  Member& _member;
  int& _migrationPending;
  int& _geometryType;
  Access _access;
};
} // namespace KORGraphicPropertiesStore

#endif
