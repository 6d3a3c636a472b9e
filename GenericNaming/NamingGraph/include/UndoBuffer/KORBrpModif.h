#ifndef KORBrpModif_h
#define KORBrpModif_h

#include "KORBaseUnknown.h"

// Base of the modifications recorded for undo and redo; holds one reference on its item. A
// process-wide count of live modifications is kept.
class KORBrpModif
{
public:
  explicit KORBrpModif(KORBaseUnknown* iItem);
  virtual ~KORBrpModif();
  KORBrpModif(const KORBrpModif&) = delete;
  KORBrpModif& operator=(const KORBrpModif&) = delete;

  virtual int Undo() = 0;
  virtual int Redo() = 0;
  virtual const char* GetTypeName() const = 0;

  KORBaseUnknown* GetItem() const { return _item; }
  static int GetModifCtr();

private:
  KORBaseUnknown* _item;
};

#endif
