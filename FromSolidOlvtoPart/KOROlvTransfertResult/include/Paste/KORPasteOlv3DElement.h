#ifndef KORPasteOlv3DElement_h
#define KORPasteOlv3DElement_h

#include "KORExtensionAdapter.h"
#include "KORListValKORBaseUnknown_var.h"

class KORBRepFactory;
class KORGeoFactory;
class KORIContainer;
class KORListPtrKORFormat;
class KORTOVJournalList;

// The converter that pastes a legacy element into a part as a feature holding its geometry: an
// extension of the element's late type, served as KORIConvertEntity. ConvertEntity reports the element
// (a space element of the migration report), runs the kind's Migre in the element's workspace, names
// the features after the element, or when nothing was made reports it KO and answers the part's main
// tool. Whatever way it ends, a failure included, the workspace found is current again and the report
// is ended (KO when the conversion raised).
class KORPasteOlv3DElement : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORPasteOlv3DElement(KORBaseUnknown* iElementObject);
  ~KORPasteOlv3DElement() override;

  virtual KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                    const KORIContainer* iContainer);
  // Makes the feature of kind iKind (0 point datum, 1 curve datum, 2 surface datum, 3 solid geometry,
  // 4 other 3D geometry) that carries the geometry, names the geometry in the part's naming graph
  // with the journal (which it takes over, null allowed), and answers 1; 0 with no feature when the
  // part container makes none.
  virtual int GenerateFeature(KORBaseUnknown_var& iGeometry, KORTOVJournalList* iJournal, int iKind,
                              KORBaseUnknown_var& oFeature);
  virtual void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) = 0;
  // Once set, stays set for the converter.
  virtual void SetPartial() { _partial = 1; }
  int IsPartial() const { return _partial; }

protected:
  int GetElement() const { return _element; }
  int GetModel() const { return _model; }
  KORIContainer* GetTargetContainer() const { return _container; }
  // The target container's part, its main tool and its geometry factory; null outside a conversion
  // or for a container that is no part container.
  KORBaseUnknown* GetPart() const;
  KORBaseUnknown* GetMainTool() const;
  KORGeoFactory* GetGeoFactory() const;
  // The part's B-rep tags, which every body pasted into it takes.
  KORBRepFactory* GetBRepFactory() const;
  // The first format asked for names "KORVA_RESULT".
  static bool IsResultForm(const KORListPtrKORFormat* iFormats);
  // Joins a feature made in the target container to the part (its cut-copy-paste management).
  void JoinPart(KORBaseUnknown* iFeature) const;
  // The element's defining numbers (girmat) into iCapacity values; their count. A failed read raises
  // KORCSGError.
  int ReadDefiningNumbers(double* oValues, int iCapacity) const;
  // A new empty datum feature of the hybrid-shape factory (kind as KORQEFDatumKind) whose result is
  // the body (which it then holds); null when none is made.
  KORBaseUnknown_var MakeDatumHolding(int iDatumKind, KORBaseUnknown* iBody) const;

private:
  int _partial = 0;
  int _element = 0;
  int _model = 0;
  KORIContainer* _container = nullptr;
};

#endif
