#ifndef KOROlvPlacement_h
#define KOROlvPlacement_h

#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvNuvTransaction.h"

// How a legacy transformation places a created body: a move by an isometry, then, for a similitude
// of ratio s other than 1, a scaling of ratio s about a centre. Applying the move then the scaling
// gives the whole transformation back.
struct KOROlvPlacement
{
  // OK when the transformation can be applied; Partial when it is no similitude (or not finite): the
  // body then stays where it is and the caller reports it placed in part only.
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORMathTransformation move;
  bool scaled = false;
  double ratio = 1.;
  KORMathPoint centre;
};

// The isometric part of matrix M / s and vector V, and the scaling of ratio s about origin + V.
KOROlvPlacement KOROlvSplitPlacement(const KORMathTransformation& iTransformation);

#endif
