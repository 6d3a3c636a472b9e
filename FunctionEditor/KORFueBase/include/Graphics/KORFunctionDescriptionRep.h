#ifndef KORFunctionDescriptionRep_h
#define KORFunctionDescriptionRep_h

#include "KOR2DRep.h"

class KORFunctionDescriptionGP;
class KORGraphicFunction;
class KOR2DLineGP;
class KOR2DMarkerGP;

// A legend entry of a graphic function around (x, y): a sample line, a marker of its point type and
// its name. The two further reals (width and height of the line) are kept.
class KORFunctionDescriptionRep : public KOR2DRep
{
public:
  KORFunctionDescriptionRep(KORGraphicFunction* iFunction, double iX, double iY, double iWidth, double iHeight);
  ~KORFunctionDescriptionRep() override;

  virtual KORGraphicFunction* GetFunction();
  // Each value that is >= 0 replaces its own, then the entry is built again.
  virtual void Update(double iX, double iY, double iWidth, double iHeight);
  virtual const char* GetClassNameW();
  virtual void CreateGP();

  void DrawShading(KORRender& iRender, int iInside) override;
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  const KORFunctionDescriptionGP* GetTextGP() const { return _text; }
  const KOR2DLineGP* GetLineGP() const { return _line; }
  const KOR2DMarkerGP* GetMarkerGP() const { return _marker; }

private:
  void ReleaseGP();

  KORGraphicFunction* _function;
  double _x;
  double _y;
  double _width;
  double _height;
  KORFunctionDescriptionGP* _text = nullptr;
  KOR2DLineGP* _line = nullptr;
  KOR2DMarkerGP* _marker = nullptr;
};

#endif
