#include "KORMathAttrDecomposition.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrExclusion2D.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"

#include <algorithm>

const KORMathAttrString KORMathSingularity(AttrSingularity, 1);
const KORMathAttrString KORMathConstraintOption(AttrConstraintOption, 1);

namespace
{
std::vector<long> CopySizes(long iGroups, const long* iSizes)
{
  if (iGroups <= 0 || !iSizes)
    return {};
  return std::vector<long>(iSizes, iSizes + iGroups);
}
} // namespace

KORMathAttribute::KORMathAttribute(const char* iName, long iFlag)
  : _name(iName ? iName : "")
  , _flag(iFlag)
{
}

KORMathAttribute::~KORMathAttribute() = default;

const char* KORMathAttribute::IsA() const
{
  return "KORMathAttribute";
}

const char* KORMathAttrString::IsA() const
{
  return "KORMathAttrString";
}

const char* KORMathAttrIntegerValue::IsA() const
{
  return "KORMathAttrIntegerValue";
}

const char* KORMathAttrDoubleValue::IsA() const
{
  return "KORMathAttrDoubleValue";
}

const char* KORMathAttrPointerValue::IsA() const
{
  return "KORMathAttrPointerValue";
}

// The structured attributes are named after their class: a second one of a class replaces the first.
KORMathAttrRepartition::KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep)
  : KORMathAttribute("KORMathAttrRepartition")
  , _count(3)
  , _deflection(iDeflection)
  , _minStep(iMinStep)
  , _maxStep(iMaxStep)
{
}

KORMathAttrRepartition::KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep,
                                               double iLengthTolerance)
  : KORMathAttrRepartition(iDeflection, iMinStep, iMaxStep)
{
  _count = 4;
  _lengthTolerance = iLengthTolerance;
}

KORMathAttrRepartition::KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep,
                                               double iLengthTolerance, long iEnforceMinStep)
  : KORMathAttrRepartition(iDeflection, iMinStep, iMaxStep, iLengthTolerance)
{
  _count = 5;
  _enforceMinStep = iEnforceMinStep;
}

const char* KORMathAttrRepartition::IsA() const
{
  return "KORMathAttrRepartition";
}

KORMathAttrDecomposition::KORMathAttrDecomposition(long iGroups, const long* iSizes)
  : KORMathAttribute("KORMathAttrDecomposition")
  , _sizes(CopySizes(iGroups, iSizes))
{
}

const char* KORMathAttrDecomposition::IsA() const
{
  return "KORMathAttrDecomposition";
}

KORMathAttrMultipleDomain::KORMathAttrMultipleDomain(long iGroups, const long* iSizes, long iCount,
                                                     const KORMathIntervalND& iExtendedDomain)
  : KORMathAttribute("KORMathAttrMultipleDomain")
  , _sizes(CopySizes(iGroups, iSizes))
  , _count(iCount)
  , _extended(iExtendedDomain)
{
}

KORMathAttrMultipleDomain::KORMathAttrMultipleDomain(long iGroups, const long* iSizes, long iCount, long iValue,
                                                     const KORMathIntervalND& iExtendedDomain)
  : KORMathAttrMultipleDomain(iGroups, iSizes, iCount, iExtendedDomain)
{
  _value = iValue;
}

const char* KORMathAttrMultipleDomain::IsA() const
{
  return "KORMathAttrMultipleDomain";
}

KORMathAttrExclusion2D::KORMathAttrExclusion2D(const KORMathInterval2D& iBox)
  : KORMathAttribute("KORMathAttrExclusion2D")
  , _box(iBox)
{
}

const char* KORMathAttrExclusion2D::IsA() const
{
  return "KORMathAttrExclusion2D";
}
