#ifndef KORCSGChamfer_h
#define KORCSGChamfer_h

#include "KORCSGUnaryOperation.h"

// One constraint of a legacy chamfer, in legacy order.
struct KORCSGChamferParams
{
  int nuBloc = 0;
  int typeCst = 0;
  int typeParm = 0;
  int jredge = 0;
  int orientation = 0;
  int propag = 0;
  int invert = 0;
  double Length1 = 0.0;
  double Length2 = 0.0;
};

// The node of a legacy chamfer: edges of the operand, each with two values, a kind and flags. Alike
// constraints make one chamfer of all their edges, others one chamfer per edge, each on the previous.
class KORCSGChamfer : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  KORCSGChamfer(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGChamfer() override;

  KORCSGChamferParams* GetChamferParams(int iCount);
  int GetChamferRedgeOrientation(int iConstraint);

  int MigrePrimitive(int iPolarity) override;
  KORCSGStatusTypeEnum CheckOp() override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  int GetTotalCst() const { return _totalCst; }
  int GetNbBloc() const { return _nbBloc; }
  const KORCSGChamferParams* GetParams() const { return _params; }

  // The mode and the two values the part's chamfer takes for a legacy kind (a is iLength2 in degrees);
  // false for a kind that cannot be converted.
  static bool ChamferValues(int iTypeParm, double iLength1, double iLength2, int& oMode, double& oFirst,
                            double& oSecond);
  // The signed edge reference of constraint iConstraint (from 1) in data block 14 of the element; a
  // walk that leaves the block, or a bloc or record of no length, raises "Impossible".
  static int ReadEdgeReference(int iElement, int iConstraint);
  // The check of the constraints: status 0, or 2 with the reason of the last rule failed (every bloc
  // must hold exactly one constraint, every kind must be convertible).
  static KORCSGStatusTypeEnum CheckConstraints(const KORCSGChamferParams* iParams, const int* iNbCstBloc,
                                               int iTotalCst, KORUnicodeString& oReason);

private:
  int _totalCst = 0;
  int _nbBloc = 0;
  int* _nbCstBloc = nullptr;
  int _polarity = 1;
  KORCSGChamferParams* _params = nullptr;
};

#endif
