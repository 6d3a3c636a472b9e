#ifndef KOREndFunctionRep_h
#define KOREndFunctionRep_h

#include "KORPrimaryFunctionRep.h"

// The end marker's curve rep: it draws nothing.
class KOREndFunctionRep : public KORPrimaryFunctionRep
{
public:
  explicit KOREndFunctionRep(KORPrimaryFunction* iPiece);
  void CreateGP() override;
};

#endif
