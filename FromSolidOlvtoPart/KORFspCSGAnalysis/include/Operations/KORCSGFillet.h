#ifndef KORCSGFillet_h
#define KORCSGFillet_h

#include "KORCSGUnaryOperation.h"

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

  int MigrePrimitive(int iUnused) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  KORCSGStatusTypeEnum CheckOp() override;

  const KORCSGFilletData& GetData() const { return *_data; }
  // The path elements of constraint iConstraint (from 1, in block order).
  const std::vector<int>& GetPaths(int iConstraint) const;
  double GetScale() const { return _scale; }
  int GetOrientationSign() const { return _orientationSign; }

private:
  std::unique_ptr<KORCSGFilletData> _data;
  std::vector<std::vector<int>> _paths;
  double _scale = 1.0;
  int _orientationSign = 1;
};

#endif
