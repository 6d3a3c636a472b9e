#ifndef KORCSGDraft_h
#define KORCSGDraft_h

#include "KORCSGUnaryOperation.h"

#include <vector>

// One constraint of a draft bloc: its angle and the legacy addresses of its faces.
struct KORCSGDraftConstraint
{
  double angle = 0.0;
  std::vector<int> _Jfaces;
};

// One bloc of a legacy draft: a pull direction, its neutral elements and its constraints.
struct KORCSGDraftBloc
{
  int implicitDir = 0;
  double direction[3] = {1.0, 0.0, 0.0};
  int _JDir = 0;
  std::vector<int> _JNeutrals;
  int _nbCst = 0;
  std::vector<KORCSGDraftConstraint> _pcst;
  int draftNumber = -1;
};

// The node of a legacy draft: faces of the operand tilted about pull directions. Blocs of the same
// direction make one draft feature; at most two directions are converted, the second draft on the first.
class KORCSGDraft : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  KORCSGDraft(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGDraft() override;

  int MigrePrimitive(int iPolarity) override;
  KORCSGStatusTypeEnum CheckOp() override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  int GetType() const { return _type; }
  int GetIferm() const { return _iferm; }
  int GetNbBloc() const { return _NbBloc; }
  int GetPropagation() const { return _propagation; }
  int GetNbDraft() const { return _NbDraft; }
  const std::vector<int>& GetJparting() const { return _Jparting; }
  const std::vector<KORCSGDraftBloc>& GetParams() const { return _params; }
  // The mode the part's draft takes: 1 keeps the face, 2 the edge, for the reflect-line types.
  int GetMode() const;

  // Numbers the blocs by pull direction (directions within KOREpsilon share a number, from 1);
  // answers the count of distinct directions.
  static int NumberDirections(std::vector<KORCSGDraftBloc>& ioBlocs);

private:
  // The B-rep object of a parting, direction, neutral or face element, taken into the node.
  void AddElementPath(int iElement);
  // The last normal (and origin) of the planes of legacy type 4 among the elements; false when none.
  bool LastPlane(const std::vector<int>& iElements, double oOrigin[3], double oNormal[3]);

  int _type = 0;
  int _iferm = 0;
  int _NbBloc = 0;
  int _propagation = 0;
  std::vector<int> _Jparting;
  int _NbDraft = 0;
  std::vector<KORCSGDraftBloc> _params;
  KORISpecObject_var _neutralFeature;
  int _neutralPropagation = 0;
};

#endif
