#ifndef KORCSGFillet_h
#define KORCSGFillet_h

#include "KORCSGUnaryOperation.h"
#include "KORIMfBRepFactory.h"
#include "KORListValKORISpecObject_var.h"

#include <memory>

struct KORCSGFilletData;

// The node of a legacy fillet: its constraint blocks (paths, radii, laws), the face paths they name,
// the scale and orientation its own positioning gives them, and the check that refuses what cannot
// be converted.
class KORCSGFillet : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  // Reads component 14 of the element and makes a path node of each path it names; data outside the
  // component, or a path that cannot be read, raises "Impossible".
  KORCSGFillet(int iJfc, KORCSGSolid* iSolid);
  ~KORCSGFillet() override;

  // Makes the part's fillet of the constraints' paths on the operand: 1 when it was made, 0 when
  // the constraints give nothing sound to make (no edge, no radius, different radii on a constant
  // fillet, fewer faces than the kind takes, an unhandled kind).
  int MigrePrimitive(int iUnused) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  KORCSGStatusTypeEnum CheckOp() override;

  const KORCSGFilletData& GetData() const { return *_data; }
  // The path elements of constraint iConstraint (from 1, in block order).
  const std::vector<int>& GetPaths(int iConstraint) const;
  // The orientation of each path of constraint iConstraint (from 1), as its kind and the node's
  // orientation query give it.
  std::vector<int> GetCstParentsOrientation(int iConstraint);
  // The B-rep features of one constraint's paths (any kind but 1, and kind 1), sorted into the lists
  // the fillet creations take; oFeature is the last one made. 0 when a rolling edge on no support
  // could not be migrated; a missing feature raises "Impossible".
  int CreateGenericFilletParameters(int iConstraint, const KORIMfBRepFactory_var& iBRepFactory,
                                    KORListValKORISpecObject_var& ioEdges, KORListValKORISpecObject_var& ioElements,
                                    KORListValKORISpecObject_var& ioKeptEdges, KORISpecObject_var& oFeature);
  int CreateFR2FilletParameters(int iConstraint, const KORIMfBRepFactory_var& iBRepFactory,
                                KORListValKORISpecObject_var& ioEdges, KORListValKORISpecObject_var& ioElements,
                                KORISpecObject_var& oFeature);
  double GetScale() const { return _scale; }
  int GetOrientationSign() const { return _orientationSign; }

private:
  KORISpecObject_var MakeFillet(int iType, const KORListValKORISpecObject_var& iEdges,
                                const KORListValKORISpecObject_var& iKeptEdges, const std::vector<double>& iRadii);

  std::unique_ptr<KORCSGFilletData> _data;
  std::vector<std::vector<int>> _paths;
  double _scale = 1.0;
  int _orientationSign = 1;
};

#endif
