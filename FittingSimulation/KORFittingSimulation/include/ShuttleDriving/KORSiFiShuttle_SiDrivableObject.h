#ifndef KORSiFiShuttle_SiDrivableObject_h
#define KORSiFiShuttle_SiDrivableObject_h

#include "KORBaseUnknown_var.h"
#include "KORFeatureExtension.h"
#include "KORIMovable.h"
#include "KORIProduct.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"
#include "KORUnicodeString.h"

#include <unordered_set>
#include <utility>
#include <vector>

class KORSiFiShuttle_SiShuttle;

// How a shuttle is moved: by the 3D manipulator (KORISelectMove3D, KORITRQSelectMove3D) and by a
// simulation replaying its state value "Position" (24 doubles: the shuttle's frame, then the
// manipulator's axis). Intermediate steps move only what is drawn; the final step writes anchor 0
// and every product's position once. The positions a move started from are kept so that a
// cancelled command or an ended simulation puts everything back. Kept per "SHUTTLE" feature; served
// as KORIASiSiDrivableObject too.
class KORSiFiShuttle_SiDrivableObject : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_SiDrivableObject(KORFeature* iFeature);
  ~KORSiFiShuttle_SiDrivableObject() override;

  // The drivable extension of a shuttle, null for anything else (not referenced).
  static KORSiFiShuttle_SiDrivableObject* Of(KORBaseUnknown* iObject);

  // The state value.
  HRESULT GetNbStateValues(short& oCount);
  HRESULT GetStateValueName(int iIndex, KORUnicodeString& oName);
  HRESULT GetStateValueIndex(const KORUnicodeString& iName, short& oIndex);
  HRESULT GetStateValueType(int iIndex, int& oType);
  HRESULT GetStateValueSize(int iIndex, short& oSize);
  // "Position" (index 1) from or into 24 doubles; iCount the number of doubles given or room for.
  // A shorter array is refused: nothing read, nothing written.
  HRESULT SetStateValue(int iIndex, const double* iValues, int iCount);
  HRESULT GetStateValue(int iIndex, double* oValues, int iCount);

  // KORISelectMove3D and KORITRQSelectMove3D.
  HRESULT AttachManipulator(KORBaseUnknown* iManipulator);
  HRESULT DetachManipulator();
  HRESULT BeginMove(const KORMathTransformation* iTransformation);
  HRESULT Move(const KORMathTransformation* iTransformation);
  HRESULT EndMove(const KORMathTransformation* iTransformation);

  // Moves the shuttle to T: mode 0 starts a manipulation, 1 is a step, 2 ends it; final writes the model.
  void Drive(const KORMathTransformation& iT, int iFinal, int iMode);
  KORMathTransformation GetReferencePosition();
  void SavePosition(KORBaseUnknown* iObject);
  void RestorePositions();
  void ClearSavedPositions() { _saved.clear(); }

  int GetMoving() const { return _moving; }
  int GetAxisOnlyMode() const { return _axisOnly; }
  void SetAxisOnlyMode(int iOn) { _axisOnly = iOn ? 1 : 0; }
  const KORMathAxis& GetManipulatorAxis() const { return _manipulatorAxis; }
  KORBaseUnknown* GetController() const { return _controller; }
  int GetSavedCount() const { return static_cast<int>(_saved.size()); }
  // The frame the shuttle is drawn at by the last intermediate step (the representation's matrix).
  const KORMathTransformation& GetDrawnFrame() const { return _drawnFrame; }
  // The selected anchor: the compass snap's (-1 for none).
  int GetSelectedAnchor();

  // The product of the representation matrices of the object's fathers (or its own when it is no product).
  static KORMathTransformation GetParentRepMatrix(KORBaseUnknown* iObject);

private:
  void RefreshAxis();
  // Draws the shuttle at the frame (its representation's matrix), the model unchanged.
  void Redraw(const KORMathTransformation& iFrame);
  // iFromInverse: the inverse of the frame last drawn (or stored, when no move is open).
  void DriveProducts(KORSiFiShuttle_SiShuttle& iShuttle, const KORMathTransformation& iT,
                     const KORMathTransformation& iFromInverse, int iFinal, int iMode);
  void GatherDriven(KORSiFiShuttle_SiShuttle& iShuttle);

  // What a move drives, list by list: a nested shuttle, or the objects of a list with their handles.
  // A product is drawn during the move at its group's step matrix times the matrix it had when the
  // move started; products under the same father share a group (the fathers do not move meanwhile).
  struct DrivenObject
  {
    KORBaseUnknown_var object;
    KORIMovable_var movable;
    KORIProduct_var product;
    double start[12] = {};
    int group = 0;
    bool drawn = false;
  };
  struct DrivenList
  {
    KORBaseUnknown_var nested;
    std::vector<DrivenObject> objects;
  };
  // The fathers' drawn matrix and its inverse, read once per move; step is inverse x move x parent.
  struct DrivenGroup
  {
    KORBaseUnknown* father = nullptr;
    KORMathTransformation parent;
    KORMathTransformation parentInverse;
    double step[12] = {};
    bool valid = false;
  };
  std::vector<DrivenList> _driven;
  std::vector<DrivenGroup> _groups;
  // What a move of the shuttles around this one already moves: every object they carry at any depth
  // (a product under one of them follows it), and the objects of their own lists (each moved once).
  // Handed by the carrying shuttle as its move starts, and by this one to the shuttles it carries.
  struct Carried
  {
    std::unordered_set<KORBaseUnknown*> tree;
    std::unordered_set<KORBaseUnknown*> taken;
  };
  Carried _carriedAbove;
  Carried _carriedHere;
  // The inverse of the frame the products' start matrices were read at.
  KORMathTransformation _driveOriginInverse;

  KORMathTransformation _basePosition;
  KORMathAxis _manipulatorAxis;
  KORMathTransformation _savedAnchor;
  KORMathTransformation _drawnFrame;
  KORBaseUnknown* _controller = nullptr;
  unsigned char _moving = 0;
  unsigned char _axisOnly = 0;
  // Set while this shuttle drives, or restores: a shuttle reached again through others is left alone.
  bool _driving = false;
  bool _restoring = false;
  // Objects touched by a move (implementation objects, held; null for the shuttle itself), each with
  // its place before it.
  std::vector<std::pair<KORBaseUnknown_var, KORMathTransformation>> _saved;
};

#endif
