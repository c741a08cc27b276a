/*
 * Checks which objects get a newer revision when something in the tree changes. The fixture builds
 * one small tree, and After runs a change and compares each object's own and subtree revision with
 * the global revision read just before it. A change raises the subtree marks from its place up to
 * the root, and the own mark only where the object itself changed. The cases run in order on the
 * same tree, so each starts from what the earlier ones left.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Text.h"

using namespace Platform::Engine;

namespace {

// root
//   a
//     a1
//       a1x (an image, moved about by the cases)
//     a2
//   b (a text)
//     b1 (a mask)
//     gone
class ChangeMarkTest : public ::testing::Test {
protected:
    // The component pointers get their null initialisers before this body runs, so the values
    // assigned here stay.
    ChangeMarkTest() {
        image = &a1x.AddComponent<Platform::UI::Image>();
        text = &b.AddComponent<Platform::UI::Text>();
        mask = &b1.AddComponent<Platform::UI::RectMask>();
    }

    // The objects whose own mark, and whose subtree's mark, the change raised.
    struct Raised {
        std::set<std::string> own;
        std::set<std::string> tree;
    };
    Raised After(const std::function<void()>& change) {
        const std::uint64_t before = ChangeMark::Revision();
        change();
        Raised raised;
        // The object named gone is left out because one case destroys it, and its reference must
        // not be read after that.
        for (GameObject* object : {&root, &a, &a1, &a1x, &a2, &b, &b1}) {
            // Marks raised by earlier cases are at most the snapshot, so nothing has to be reset
            // between cases.
            if (object->OwnRevision() > before) {
                raised.own.insert(object->Name());
            }
            if (object->TreeRevision() > before) {
                raised.tree.insert(object->Name());
            }
        }
        return raised;
    }

    Runtime runtime;
    // Members are initialised in declaration order, so each parent has to stand above its
    // children, and the runtime above them all.
    GameObject& root = runtime.ActiveScene().CreateRoot("root");
    GameObject& a = root.CreateChild("a");
    GameObject& a1 = a.CreateChild("a1");
    GameObject& a1x = a1.CreateChild("a1x");
    GameObject& a2 = a.CreateChild("a2");
    GameObject& b = root.CreateChild("b");
    GameObject& b1 = b.CreateChild("b1");
    GameObject& gone = b.CreateChild("gone");
    Platform::UI::Image* image = nullptr;
    Platform::UI::Text* text = nullptr;
    Platform::UI::RectMask* mask = nullptr;
};

TEST_F(ChangeMarkTest, AChangeMarksItsObjectAndTheSubtreesUpToTheRootAndNothingBeside) {
    struct Case {
        std::string name;
        std::function<void()> change;
        std::set<std::string> own;
        std::set<std::string> tree;
    };
    // Order matters here: the third case moves a1x from a1 to a2, so the later colour change
    // raises a2 and not a1. Moving a child raises the subtree marks of both the old and the new
    // parent but the own mark of neither, and adding, reordering or destroying children raises no
    // own mark among the objects watched.
    const std::vector<Case> cases = {
        {"a move", [&] { a1.Rect().SetAnchoredPosition({3.0f, 4.0f}); }, {"a1"}, {"a1", "a", "root"}},
        {"a size", [&] { a1.Rect().SetSizeDelta({30.0f, 40.0f}); }, {"a1"}, {"a1", "a", "root"}},
        // Nothing between: the subtree's mark must still move past the parent's own.
        {"a child taken from an object that changed just before",
         [&] { a1x.SetParent(&a2); },
         {"a1x"},
         {"a1x", "a1", "a2", "a", "root"}},
        {"a turn", [&] { a2.Rect().SetLocalRotation(10.0f); }, {"a2"}, {"a2", "a", "root"}},
        {"a colour", [&] { image->SetColor({0.5f, 0.5f, 0.5f, 1.0f}); }, {"a1x"}, {"a1x", "a2", "a", "root"}},
        {"a text", [&] { text->SetText("new"); }, {"b"}, {"b", "root"}},
        {"a mask let off", [&] { mask->SetEnabled(false); }, {"b1"}, {"b1", "b", "root"}},
        {"activity", [&] { a1.SetActive(false); }, {"a1"}, {"a1", "a", "root"}},
        {"a component added", [&] { a2.AddComponent<Platform::UI::Image>(); }, {"a2"}, {"a2", "a", "root"}},
        {"a child added", [&] { a2.CreateChild("new"); }, {}, {"a2", "a", "root"}},
        {"children reordered", [&] { a2.SetAsFirstSibling(); }, {}, {"a", "root"}},
        {"a move to another parent", [&] { a1x.SetParent(&b1); }, {"a1x"}, {"a1x", "a2", "a", "b1", "b", "root"}},
        {"a child destroyed", [&] { runtime.DestroyImmediate(gone); }, {}, {"b", "root"}},
        {"the same values again",
         [&] {
             // Each setter is given the value already held, which must leave the marks alone, so
             // that an unchanged tree is not taken for a changed one.
             a1.Rect().SetAnchoredPosition(a1.Rect().AnchoredPosition());
             image->SetColor(image->GetColor());
             text->SetText(text->GetText());
             a1.SetActive(a1.ActiveSelf());
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        const std::uint64_t global = ChangeMark::Revision();
        const Raised raised = After(c.change);
        EXPECT_EQ(raised.own, c.own) << c.name;
        EXPECT_EQ(raised.tree, c.tree) << c.name;
        // The global revision must rise exactly when some subtree mark is expected to, so it stays
        // put for the case with empty sets.
        EXPECT_EQ(ChangeMark::Revision() > global, !c.tree.empty()) << c.name << ": the window's mark moves with them";
    }
}

} // namespace
