#ifndef KORBrpLocationRoot_h
#define KORBrpLocationRoot_h

// Base of labels: the owner deletes its sub-labels; a free label is deleted by Erase.
class KORBrpLocationRoot
{
public:
  KORBrpLocationRoot() = default;
  KORBrpLocationRoot(const KORBrpLocationRoot&) : _owner(nullptr) {}
  KORBrpLocationRoot& operator=(const KORBrpLocationRoot& iOther)
  {
    _owner = iOther._owner;
    return *this;
  }

  KORBrpLocationRoot* GetOwner() const { return _owner; }
  // Deletes the label unless another label owns it.
  void Erase();

protected:
  virtual ~KORBrpLocationRoot() = default;
  void SetOwner(KORBrpLocationRoot* iOwner) { _owner = iOwner; }

private:
  KORBrpLocationRoot* _owner = nullptr;
};

#endif
