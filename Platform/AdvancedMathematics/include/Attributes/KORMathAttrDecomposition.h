#ifndef KORMathAttrDecomposition_h
#define KORMathAttrDecomposition_h

#include "KORMathAttribute.h"

#include <vector>

// The unknowns of a system split into consecutive groups (one group per support: 2 groups of 2 for
// the parameters of two surfaces).
class KORMathAttrDecomposition : public KORMathAttribute
{
public:
  KORMathAttrDecomposition(long iGroups, const long* iSizes);

  const char* IsA() const override;

  long GetNumberOfGroups() const { return static_cast<long>(_sizes.size()); }
  long GetGroupSize(long iGroup) const { return _sizes[static_cast<std::size_t>(iGroup)]; }
  const long* GetGroupSizes() const { return _sizes.data(); }

private:
  std::vector<long> _sizes;
};

#endif
