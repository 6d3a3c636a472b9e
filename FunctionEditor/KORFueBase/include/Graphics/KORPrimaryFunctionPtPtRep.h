#ifndef KORPrimaryFunctionPtPtRep_h
#define KORPrimaryFunctionPtPtRep_h

#include "KORPrimaryFunctionRep.h"

#include <vector>

// A point-by-point piece's curve: the polyline through (current start + x(i), y(i) x magnitude).
class KORPrimaryFunctionPtPtRep : public KORPrimaryFunctionRep
{
public:
  explicit KORPrimaryFunctionPtPtRep(KORPrimaryFunction* iPiece);
  void CreateGP() override;

  // The plot points of a point-by-point piece (u, v pairs); empty for another kind or no point.
  static void ComputePoints(KORPrimaryFunction* iPiece, std::vector<float>& oPoints);
};

#endif
