/// The page engine: one canvas of layers, the stack of pages, the floatings and the input blocker.
///
/// Pages and floatings go by their template's name (ui/page_names.h); the typed forms use the name
/// of the class. docs/pages.md has the order of the calls that each operation makes.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/templates/template.h"
#include "engine/type_name.h"
#include "foundation/stuff_object.h"
#include "ui/floating.h"
#include "ui/page.h"
#include "ui/page_pool.h"
#include "ui/page_stack.h"

namespace dl {

class Admission;
class CanvasScaler;

enum class UILayer { Low, Middle, High, Top };

class UIEngine : public StuffObject<UIEngine> {
 public:
  /// Raised for a page that has come to the very top. One that arrives beneath a dialog is
  /// announced when the dialog closes.
  Event<Page&> TopPageChanged;

  /// The top page, which may be a dialog.
  Ref<Page> Top() const { return pageStack_.Peek(); }
  /// The page that the player is on, dialogs aside.
  Ref<Page> Front() const { return pageStack_.Front(); }
  int PagesCount() const { return pageStack_.Count(); }
  /// The names of the open pages, bottom first.
  std::vector<std::string> PageNames() const;

  Ref<Page> FindPage(std::string_view name) const { return pageStack_.Find(name); }
  template <class T>
  Ref<T> FindPage() const {
    return As<T>(FindPage(TypeName<T>()));
  }

  /// Opens a page over the others, but beneath any dialog. Throws when it is open already.
  Ref<Page> Forward(std::string_view pageName, std::any param = {});
  template <class T>
  Ref<T> Forward(std::any param = {}) {
    return As<T>(Forward(TypeName<T>(), std::move(param)));
  }

  /// Closes the front page and hands `result` to the one revealed. A dialog over it stays. After a
  /// `co_await` another page may be in front, so a page that means itself calls `Page::Close`.
  void Back(std::any result = {}, std::shared_ptr<Admission> admision = {});
  /// See `Page::Close`.
  void Close(Page& page, std::any result = {});

  /// Gives the page a new `param` and closes the pages above it; none when it is not open.
  Ref<Page> BackTo(std::string_view pageName, std::any param = {});
  template <class T>
  Ref<T> BackTo(std::any param = {}) {
    return As<T>(BackTo(TypeName<T>(), std::move(param)));
  }

  Ref<Page> ForwardOrBackTo(std::string_view pageName, std::any param = {});
  template <class T>
  Ref<T> ForwardOrBackTo(std::any param = {}) {
    return As<T>(ForwardOrBackTo(TypeName<T>(), std::move(param)));
  }

  /// Closes the page wherever it is, if it is open.
  void RemoveFromStack(std::string_view pageName);
  template <class T>
  void RemoveFromStack() {
    RemoveFromStack(TypeName<T>());
  }

  /// Swaps the front page for another. With no page open it is `Forward`.
  Ref<Page> Replace(std::string_view pageName, std::any param = {},
                    std::shared_ptr<Admission> admision = {});

  /// Destroys every instance of the page, open or not. A page that this uncovers is not told.
  void DestroyFromPool(std::string_view name);
  /// Destroys every page that is not open, so that a new player sees nothing of the last one.
  void DestroyPooledPages();

  /// The back key. While input is blocked only a dialog hears it.
  void GlobleBack();

  /// None, with a warning, when there is no such template.
  Ref<Floating> ShowFloating(std::string_view name, std::string param = {});
  template <class T>
  Ref<T> ShowFloating(std::string param = {}) {
    return As<T>(ShowFloating(TypeName<T>(), std::move(param)));
  }

  void HideFlaoting(std::string_view name);
  template <class T>
  void HideFlaoting() {
    HideFlaoting(TypeName<T>());
  }

  /// The floating, if it has ever been shown.
  Ref<Floating> GetControl(std::string_view name) const;
  template <class T>
  Ref<Floating> GetControl() const {
    return GetControl(TypeName<T>());
  }
  template <class T>
  Ref<T> GetComtrol() const {
    return As<T>(GetControl<T>());
  }

  /// Raise and lower the blocker; the last call wins. `ScopedBlock` lowers it by itself.
  void OpenBlock();
  void CloseBlock();
  /// Whether the blocker or a wait overlay keeps input from the pages. Dialogs lie above both.
  bool IsInputBlocked() const;

  CanvasScaler& Canvas() const;
  SceneObject& CanvasTransform() const { return *root_; }
  SceneObject& GetRootFromDepth(UILayer depth) const;

  static Template LoadPagePrefab(std::string_view name);
  static Template LoadControlPrefab(std::string_view name);
  /// A pooled page of that name, or a new one. Throws when there is no such template.
  Ref<Page> TakeOrCreatePage(std::string_view pageName);

  static void CleanAdmission();
  static void RepositionMask() {}

 protected:
  void Awake() override;

 private:
  friend class ScopedBlock;

  template <class T, class Base>
  static Ref<T> As(Ref<Base> view) {
    return dynamic_cast<T*>(view.Get());
  }

  void Pool(Ref<Page> page);
  void PopFront(Page& page, std::any result, std::shared_ptr<Admission> admission);
  Ref<Floating> CreateFloating(std::string_view name);

  PagePool pagePool_;
  PageStack pageStack_{TopPageChanged};
  /// Also knows a page that has left the stack and has not reached the pool yet.
  std::vector<Ref<Page>> createdPages_;
  std::map<std::string, Ref<Floating>, std::less<>> createdControl_;

  Ref<SceneObject> root_;
  Ref<SceneObject> low_;
  Ref<SceneObject> pageLayer_;
  Ref<SceneObject> overlayLayer_;
  Ref<SceneObject> dialogLayer_;
  Ref<SceneObject> height_;
  Ref<SceneObject> top_;
  Ref<SceneObject> block_;
  /// Shared by the `ScopedBlock`s made since the blocker was last lowered.
  std::weak_ptr<void> blockHold_;
};

}  // namespace dl
