#ifndef KORPrimaryFunctionPtPtStartRep_h
#define KORPrimaryFunctionPtPtStartRep_h

#include "KORPrimaryFunctionStartRep.h"

// Markers on every point of a point-by-point piece.
class KORPrimaryFunctionPtPtStartRep : public KORPrimaryFunctionStartRep
{
public:
  explicit KORPrimaryFunctionPtPtStartRep(KORPrimaryFunction* iPiece);
  void CreateGP() override;
};

#endif
