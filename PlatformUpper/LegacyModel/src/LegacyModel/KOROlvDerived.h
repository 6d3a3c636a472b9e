#ifndef KOROlvDerived_h
#define KOROlvDerived_h

#include "KORMathNurbsMultiForm.h"

#include <memory>
#include <vector>

struct KOROlvElement;

// The NURBS forms of a curve element, made from its blocks once per revision: one form per arc of a
// Bezier curve, one form for a NURBS curve (with its distinct knots).
struct KOROlvDerived
{
  unsigned revision = 0;
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> forms;
  std::vector<double> knots;
};

// Reads the forms of a Bezier (3) or NURBS (46) curve element; 0 or the code of the refused block.
int KOROlvMakeDerived(const KOROlvElement& iElement, KOROlvDerived& oDerived);

#endif
