#ifndef KORBrpModif_h
#define KORBrpModif_h

class KORBrpRoot;

// Base of the modifications recorded for undo and redo; holds one reference on its item. A
// process-wide count of live modifications is kept.
class KORBrpModif
{
public:
  explicit KORBrpModif(KORBrpRoot* iItem);
  virtual ~KORBrpModif();
  KORBrpModif(const KORBrpModif&) = delete;
  KORBrpModif& operator=(const KORBrpModif&) = delete;

  virtual int Undo() = 0;
  virtual int Redo() = 0;
  virtual const char* GetTypeName() const = 0;

  KORBrpRoot* GetItem() const { return _item; }
  static int GetModifCtr();

private:
  KORBrpRoot* _item;
};

#endif
