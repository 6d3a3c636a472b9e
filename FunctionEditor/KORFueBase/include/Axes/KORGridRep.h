#ifndef KORGridRep_h
#define KORGridRep_h

#include "KOR2DRep.h"

class KOR2DLineGP;
class KORGrid;

// The grid's lines as one line primitive of segments (two points each).
class KORGridRep : public KOR2DRep
{
public:
  explicit KORGridRep(KORGrid* iGrid);
  ~KORGridRep() override;

  virtual KORGrid* GetGrid();
  virtual void Update();
  virtual const char* GetClassNameW() { return "KORGridRep"; }
  // Sorts both axes' values in place; nothing without a Y axis or with an empty list.
  virtual void CreateGP();

  void DrawShading(KORRender& iRender, int iInside) override;
  // Null when nothing is drawn.
  const KOR2DLineGP* GetLine() const { return _line; }

private:
  friend class KORGrid;
  KORGrid* _grid;
  KOR2DLineGP* _line = nullptr;
};

#endif
