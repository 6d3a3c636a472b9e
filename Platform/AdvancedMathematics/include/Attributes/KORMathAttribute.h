#ifndef KORMathAttribute_h
#define KORMathAttribute_h

#include <string>

// A named option handed to the solvers in a KORMathAttrList. The flag switches the option: an
// attribute whose flag is 0 is present but inactive, and the solvers read it as absent.
class KORMathAttribute
{
public:
  explicit KORMathAttribute(const char* iName, long iFlag = 1);
  KORMathAttribute(const KORMathAttribute&) = default;
  KORMathAttribute& operator=(const KORMathAttribute&) = default;
  virtual ~KORMathAttribute();

  virtual const char* IsA() const;

  const char* GetName() const { return _name.c_str(); }
  long GetFlag() const { return _flag; }
  void SetFlag(long iFlag) { _flag = iFlag; }
  bool IsActive() const { return _flag != 0; }

private:
  std::string _name;
  long _flag;
};

#endif
