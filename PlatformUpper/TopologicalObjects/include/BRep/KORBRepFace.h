#ifndef KORBRepFace_h
#define KORBRepFace_h

#include "KORBRepLoop.h"
#include "KORBRepSurface.h"
#include "KORBRepObject.h"
#include "KORFace.h"

#include <memory>
#include <vector>

class KORBRepShell;

// A face of the B-rep: its surface, its own orientation against the surface's normal, and its loops
// (the outer one first).
class KORBRepFace : public KORBRepObject<KORFace>
{
  KORDeclareClass

public:
  KORBRepFace(unsigned long iTag, const KORBRepSurface& iSurface, short iOrientation);
  ~KORBRepFace() override;

  short GetDimension() const override { return 2; }
  const char* GetLateType() const override { return "KORMKFace"; }
  KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody* iBody) const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  short GetOrientation() const override { return _orientation; }
  // The face keeps its surface as a closed form, not as an object.
  KORSurface* GetSupportSurface(const KORBody*) const override { return nullptr; }
  // The start of the first edge of its outer loop.
  int GetPointOnFace(KORMathPoint& oPoint) const override;

  const KORBRepSurface& GetSurface() const { return _surface; }
  int GetNumberOfLoops() const { return static_cast<int>(_loops.size()); }
  KORBRepLoop* GetLoop(int iIndex) const { return _loops[static_cast<size_t>(iIndex)].get(); }
  void AddLoop(std::vector<std::pair<KORBRepEdge*, short>> iEdges);
  std::vector<std::unique_ptr<KORBRepLoop>>& Loops() { return _loops; }
  KORBRepShell* GetShell() const { return _shell; }
  void SetShell(KORBRepShell* iShell) { _shell = iShell; }

  void MarkRemoved() override;

private:
  KORBRepSurface _surface;
  short _orientation;
  std::vector<std::unique_ptr<KORBRepLoop>> _loops;
  KORBRepShell* _shell = nullptr;
};

#endif
