#ifndef KORM2NuvEngineOlv_h
#define KORM2NuvEngineOlv_h

#include "KORBRepFactory.h"
#include "KORListPtrKORCell.h"

#include <map>
#include <vector>

class KORBRepBody;
class KORGeoFactory;
class KORTOVJournalList;
struct KOROlvElement;

// Makes B-rep bodies of legacy faces (type 6), skins (13) and B-reps (7, 24) of a model. Every element
// transferred gives one body: a face a body of that face, a skin or B-rep a body of its faces (its
// members), a closed solid when every edge bounds two of them. A face transfers when its surface (its
// first parent) is a plane or a cylinder and its edges (its members, loop after loop as block 70 counts
// them) are lines or circles, or curves on a surface laid on one, that join head to tail within the
// tolerance. A curve (line, conic, Bezier or NURBS curve, or a curve on a surface laid on one) gives a
// wire body of one edge, which is its result: lines and circles as such, every other curve on the
// modeler curve that KOROlvTransfertCurve makes of it in the engine's factory (none without a factory);
// a cylinder (type 5) bounded by its angle range and axis a body of one face.
// Faces that do not transfer are left out of the body and counted, with every element that
// gives no body, among the unsuccessful elements. The cells made from an element (a face's face, an
// edge's edges) are its result. The engine holds one reference on each body it made until it is deleted.
class KORM2NuvEngineOlv
{
public:
  // The bodies take their tags from iBRepFactory when given (a copy shares its counter).
  KORM2NuvEngineOlv(int iModel, KORGeoFactory* iFactory, double iTolerance, KORTOVJournalList* iJournal = nullptr,
                    const KORBRepFactory* iBRepFactory = nullptr);
  ~KORM2NuvEngineOlv();
  KORM2NuvEngineOlv(const KORM2NuvEngineOlv&) = delete;
  KORM2NuvEngineOlv& operator=(const KORM2NuvEngineOlv&) = delete;

  // Transfers the elements in order; answers the number of bodies made by this call.
  int Transfer(const std::vector<int>& iElements);
  int GetNumberOfBodies() const { return static_cast<int>(_bodies.size()); }
  // Body iIndex (from 0) in the order made; null outside. No reference is given.
  KORBRepBody* GetBody(int iIndex) const;
  // The body made from an element transferred (null when none).
  KORBRepBody* GetBodyOf(int iElement) const;
  // Appends the cells made from an element (a face, an edge) to oCells; answers their count.
  int GetResult(int iElement, KORListPtrKORCell& oCells) const;
  // The elements (transferred ones and their faces) that gave nothing, in the order met.
  const std::vector<int>& GetUnsuccessfullJeles() const { return _unsuccessful; }
  // The transfer is over: the results by element are dropped (the bodies stay).
  void LeastTransferDone();

private:
  KORBRepBody* TransferElement(int iElement);
  KORBRepBody* TransferCurve(int iElement);
  KORBRepBody* TransferSurface(const KOROlvElement& iSurface);

  int _model;
  KORGeoFactory* _factory;
  double _tolerance;
  KORTOVJournalList* _journal;
  KORBRepFactory _brepFactory;
  std::vector<KORBRepBody*> _bodies;
  std::map<int, KORBRepBody*> _bodyOf;
  std::map<int, std::vector<KORCell*>> _results;
  std::vector<int> _unsuccessful;
};

#endif
