#ifndef KORMathAttrMultipleDomain_h
#define KORMathAttrMultipleDomain_h

#include "KORMathAttribute.h"
#include "KORMathIntervalND.h"

#include <vector>

// A larger box in which a marching may go on after leaving its own box, with the grouping of the
// unknowns it applies to. Callers pass a count after the group sizes and, in one form, a further
// value before the box; both are kept as given.
class KORMathAttrMultipleDomain : public KORMathAttribute
{
public:
  KORMathAttrMultipleDomain(long iGroups, const long* iSizes, long iCount, const KORMathIntervalND& iExtendedDomain);
  KORMathAttrMultipleDomain(long iGroups, const long* iSizes, long iCount, long iValue,
                            const KORMathIntervalND& iExtendedDomain);

  const char* IsA() const override;

  long GetNumberOfGroups() const { return static_cast<long>(_sizes.size()); }
  long GetGroupSize(long iGroup) const { return _sizes[static_cast<std::size_t>(iGroup)]; }
  long GetCount() const { return _count; }
  // The value given before the box, 0 when none was.
  long GetValue() const { return _value; }
  const KORMathIntervalND& GetExtendedDomain() const { return _extended; }

private:
  std::vector<long> _sizes;
  long _count;
  long _value = 0;
  KORMathIntervalND _extended;
};

#endif
