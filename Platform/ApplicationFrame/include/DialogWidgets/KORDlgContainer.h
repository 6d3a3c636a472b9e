#ifndef KORDlgContainer_h
#define KORDlgContainer_h

#include "KORDialog.h"

// A container: an area whose children a caller places and sizes itself.
class KORDlgContainer : public KORDialog
{
public:
  KORDlgContainer(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle)
  {
  }
  // The area asked for (x, y, width, height), kept as given.
  void SetRectDimensions(int iX, int iY, int iWidth, int iHeight)
  {
    _rect[0] = iX;
    _rect[1] = iY;
    _rect[2] = iWidth;
    _rect[3] = iHeight;
  }
  void GetRectDimensions(int oRect[4]) const
  {
    for (int i = 0; i < 4; ++i)
      oRect[i] = _rect[i];
  }

private:
  int _rect[4] = {0, 0, 0, 0};
};

#endif
