#ifndef KOROlvDerived_h
#define KOROlvDerived_h

#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"

#include <memory>
#include <vector>

struct KOROlvElement;

// The poles of a tensor-product surface in homogeneous form (w x, w y, w z, w; w = 1 when not
// rational), pole (i, j) of a patch grid at (i * poles in v + j) * 4, with the knot vectors of its two
// directions. A Bezier patch grid keeps one such grid per patch, patches in v-major order.
struct KOROlvPoleGrid
{
  long polesU = 0;
  long polesV = 0;
  std::vector<double> homogeneous;
};

// What is made from an element's blocks once per revision: the NURBS forms of a curve (one per arc of a
// Bezier curve, one for a NURBS curve with its distinct knots), or the knot vectors and pole grids of a
// NURBS surface (type 47) or a Bezier patch grid (type 5, subtype 2).
struct KOROlvDerived
{
  unsigned revision = 0;
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> forms;
  std::vector<double> knots;
  std::unique_ptr<KORKnotVector> knotVectorU;
  std::unique_ptr<KORKnotVector> knotVectorV;
  std::vector<double> knotsU;
  std::vector<double> knotsV;
  // Patch counts of a Bezier patch grid.
  long patchesU = 0;
  long patchesV = 0;
  std::vector<KOROlvPoleGrid> grids;
};

// Reads the forms of a Bezier (3) or NURBS (46) curve element or of a free-form surface (47, 5/2); 0 or
// the code of the refused block.
int KOROlvMakeDerived(const KOROlvElement& iElement, KOROlvDerived& oDerived);

#endif
