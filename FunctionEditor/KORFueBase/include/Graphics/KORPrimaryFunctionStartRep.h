#ifndef KORPrimaryFunctionStartRep_h
#define KORPrimaryFunctionStartRep_h

#include "KORPrimaryFunctionRep.h"

// The start-point representation of a piece: a marker at (start, value at start x magnitude), of the
// graphic function's point type (1 without one). It registers with its piece as its start rep.
class KORPrimaryFunctionStartRep : public KORPrimaryFunctionRep
{
public:
  explicit KORPrimaryFunctionStartRep(KORPrimaryFunction* iPiece);
  ~KORPrimaryFunctionStartRep() override;
  void CreateGP() override;

  // The graphic function's point type, 1 when the piece has no function or it no graphic function.
  static int GetSymbol(KORPrimaryFunction* iPiece);
};

#endif
