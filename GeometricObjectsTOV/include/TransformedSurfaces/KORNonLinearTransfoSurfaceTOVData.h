#ifndef KORNonLinearTransfoSurfaceTOVData_h
#define KORNonLinearTransfoSurfaceTOVData_h

#include "KORMathConstants.h"
#include "KORMathNonLinearTransformation.h"

#include <memory>

// The stored values of a non-linear-transformation surface: its own copy of the transformation (none
// after construction, or after reading a record that carries none: the identity then) and the arc
// tangent limit passed to every evaluation of it. A copy of the record copies the transformation.
class KORNonLinearTransfoSurfaceTOVData
{
public:
  KORNonLinearTransfoSurfaceTOVData() = default;
  KORNonLinearTransfoSurfaceTOVData(const KORNonLinearTransfoSurfaceTOVData& iOther)
    : transformation(iOther.transformation ? iOther.transformation->Duplicate() : nullptr),
      arcTangentLimit(iOther.arcTangentLimit)
  {
  }
  KORNonLinearTransfoSurfaceTOVData& operator=(const KORNonLinearTransfoSurfaceTOVData& iOther)
  {
    if (this != &iOther)
    {
      transformation.reset(iOther.transformation ? iOther.transformation->Duplicate() : nullptr);
      arcTangentLimit = iOther.arcTangentLimit;
    }
    return *this;
  }

  std::unique_ptr<KORMathNonLinearTransformation> transformation;
  double arcTangentLimit = KORPI;
};

#endif
