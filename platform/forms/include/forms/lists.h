#pragma once
// Lists: list and combo boxes, drive, folder and file lists, list views, tree
// views and image lists. Indexes of list and combo boxes are 0-based; the items
// of list views, tree views and image lists are 1-based, as the toolkit's are.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// What list and combo boxes share.
class ListControl : public Control {
public:
    ListControl(Form* owner, std::string name, std::string typeName);
    ~ListControl() override;

    // AddItem at the end (or at index; Sorted lists place it in order); NewIndex tells where.
    void AddItem(std::string item, int32_t index = -1);
    void RemoveItem(int32_t index);  // error 5 out of range
    void Clear();
    std::string List(int32_t index) const;  // "" out of range, as the toolkit
    void List(int32_t index, std::string v);
    int32_t ListCount() const;
    int32_t ListIndex() const;
    // Click fires when the index really changes; -1 clears; error 380 out of range.
    void ListIndex(int32_t v);
    int32_t ItemData(int32_t index) const;  // error 381 out of range
    void ItemData(int32_t index, int32_t v);
    int32_t NewIndex() const;
    bool Sorted() const;
    void Sorted(bool v);
    int32_t TopIndex() const;
    void TopIndex(int32_t v);
    int16_t Style() const;
    void Style(int16_t v);
    bool Focusable() const override { return true; }
    void DefaultKeyDown(int16_t keyCode, int16_t shift) override;

protected:
    struct Impl;
    Impl& D() const { return *d_; }
    virtual void IndexChanged() {}  // the kind's own follow-up before Click
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    std::unique_ptr<Impl> d_;
};

class ListBox : public ListControl {
public:
    ListBox(Form* owner, std::string name);
    // 0 single, 1 simple, 2 extended.
    int16_t MultiSelect() const;
    void MultiSelect(int16_t v);
    // Setting it makes the item current and fires Click when the selection changes.
    bool Selected(int32_t index) const;
    void Selected(int32_t index, bool v);
    int32_t SelCount() const;
    std::string Text() const;  // the current item
    std::string Displayed() const override;
    void UserClick() override;
    // Check-box lists (Style 1) fire ItemCheck when a person ticks an item.
    std::function<void(int16_t Item)> ItemCheck;
};

// Style 0 drop-down combo (editable), 1 simple, 2 drop-down list.
class ComboBox : public ListControl {
public:
    ComboBox(Form* owner, std::string name);
    std::string Text() const;
    // Style 2: the text must be an item (error 383 otherwise), which becomes current.
    // Other styles: the text is set (Change when it changes).
    void Text(std::string v);
    int32_t SelStart() const;
    void SelStart(int32_t v);
    int32_t SelLength() const;
    void SelLength(int32_t v);
    bool Locked() const;
    void Locked(bool v);
    std::string Displayed() const override { return Text(); }
    void DefaultChar(int16_t keyAscii) override;
    Handler Change;
    Handler DropDown;

protected:
    void IndexChanged() override;
};

class DriveListBox : public ListControl {
public:
    DriveListBox(Form* owner, std::string name);
    std::string Drive() const;
    void Drive(std::string v);
    Handler Change;

private:
    std::string drive_ = "/";
};

// The subfolders of Path; Change fires when Path changes.
class DirListBox : public ListControl {
public:
    DirListBox(Form* owner, std::string name);
    const std::string& Path() const;
    void Path(std::string v);  // error 76 when the folder does not exist
    Handler Change;

private:
    std::string path_;
};

// The files of Path matching Pattern ("*.txt;*.csv").
class FileListBox : public ListControl {
public:
    FileListBox(Form* owner, std::string name);
    const std::string& Path() const;
    void Path(std::string v);  // error 76 when the folder does not exist
    const std::string& Pattern() const;
    void Pattern(std::string v);
    std::string FileName() const;
    void Refresh();
    Handler PathChange;
    Handler PatternChange;

private:
    std::string path_, pattern_ = "*.*";
};

// ---------------------------------------------------------------- list view

class ListItem {
public:
    std::string Text;
    std::string Key;
    std::string Tag;
    bool Checked = false;
    bool Selected = false;
    bool Ghosted = false;
    bool Bold = false;
    int32_t ForeColor = 0;
    std::string Icon, SmallIcon;
    int32_t Index() const { return index_; }
    // 1-based sub-items (columns after the first); reading past the end gives "".
    std::string SubItems(int16_t i) const;
    void SubItems(int16_t i, std::string v);
    const std::vector<std::string>& AllSubItems() const { return sub_; }

private:
    friend class ListView;
    int32_t index_ = 0;
    std::vector<std::string> sub_;
};

struct ColumnHeader {
    std::string Text;
    std::string Key;
    float Width = 1440;
    int16_t Alignment = 0;
    int16_t Index = 0;
    std::string Tag;
};

class ListView : public Control {
public:
    ListView(Form* owner, std::string name);
    ~ListView() override;

    // ListItems.Add: at index (1-based; 0 or -1 at the end); a duplicate key is error 35602.
    ListItem& AddItem(int32_t index = -1, std::string key = {}, std::string text = {});
    ListItem& Item(int32_t index) const;   // error 35600 out of range
    ListItem& Item(std::string_view key) const;  // error 35601 when missing
    void RemoveItem(int32_t index);
    void ClearItems();
    int32_t ItemCount() const;
    ListItem* SelectedItem() const;
    void SelectedItem(ListItem* item);  // the only selected one unless MultiSelect

    ColumnHeader& AddColumn(int16_t index = -1, std::string key = {}, std::string text = {}, float width = 1440,
                            int16_t alignment = 0);
    ColumnHeader& Column(int16_t index) const;
    void ClearColumns();
    int16_t ColumnCount() const;

    bool Sorted() const;
    void Sorted(bool v);  // sorts now and on every change while set
    int16_t SortKey() const;  // 0 the item text, n the n-th sub-item
    void SortKey(int16_t v);
    int16_t SortOrder() const;  // 0 ascending, 1 descending
    void SortOrder(int16_t v);
    int16_t View() const;
    void View(int16_t v);
    bool Checkboxes() const;
    void Checkboxes(bool v);
    bool MultiSelect() const;
    void MultiSelect(bool v);
    bool FullRowSelect() const;
    void FullRowSelect(bool v);
    bool Focusable() const override { return true; }
    std::string Displayed() const override;

    std::function<void(ListItem& Item)> ItemClick;
    std::function<void(ListItem& Item)> ItemCheck;
    std::function<void(ColumnHeader& Header)> ColumnClick;

    // A person clicks an item (selects it, ItemClick, Click), ticks it, double-clicks it.
    void UserItemClick(int32_t index);
    void UserItemCheck(int32_t index);
    void UserItemDblClick(int32_t index);

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    void Renumber();
    void Sort();
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// ---------------------------------------------------------------- tree view

inline constexpr int16_t tvwFirst = 0;
inline constexpr int16_t tvwLast = 1;
inline constexpr int16_t tvwNext = 2;
inline constexpr int16_t tvwPrevious = 3;
inline constexpr int16_t tvwChild = 4;

class TreeView;

class Node {
public:
    std::string Text;
    std::string Key;
    std::string Tag;
    std::string Image;
    bool Checked = false;
    bool Bold = false;
    int32_t Index() const { return index_; }
    bool Expanded() const { return expanded_; }
    void Expanded(bool v);  // Expand or Collapse fires on the tree
    bool Selected() const;
    void Selected(bool v);
    Node* Parent() const { return parent_; }
    Node* Child() const;        // the first child
    Node* Next() const;
    Node* Previous() const;
    Node* FirstSibling() const;
    Node* LastSibling() const;
    Node* Root() const;
    int32_t Children() const;
    std::string FullPath() const;

private:
    friend class TreeView;
    TreeView* tree_ = nullptr;
    Node* parent_ = nullptr;
    int32_t index_ = 0;
    bool expanded_ = false;
};

class TreeView : public Control {
public:
    TreeView(Form* owner, std::string name);
    ~TreeView() override;
    // Nodes.Add: relative is a key ("" for a root node); error 35602 on a duplicate key,
    // 35601 when the relative does not exist.
    Node& AddNode(std::string_view relative = {}, int16_t relationship = tvwLast, std::string key = {},
                  std::string text = {}, std::string image = {});
    Node& NodeAt(int32_t index) const;  // 1-based in order of addition
    Node& NodeAt(std::string_view key) const;
    void RemoveNode(std::string_view key);  // with its children
    void ClearNodes();
    int32_t NodeCount() const;
    Node* SelectedItem() const;
    void SelectedItem(Node* n);
    // The children of a node (nullptr: the roots), in order.
    std::vector<Node*> ChildrenOf(const Node* parent) const;
    std::string PathSeparator = "\\";
    bool Checkboxes = false;
    bool Focusable() const override { return true; }
    std::string Displayed() const override;  // the selected node's text

    std::function<void(Node& Node)> NodeClick;
    std::function<void(Node& Node)> NodeCheck;
    std::function<void(Node& Node)> Expand;
    std::function<void(Node& Node)> Collapse;
    void UserNodeClick(Node& node);

protected:
    std::shared_ptr<void> SaveOwn() const override;
    void RestoreOwn(const void*) override;

private:
    friend class Node;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// ---------------------------------------------------------------- image list

struct ListImage {
    int32_t Index = 0;
    std::string Key;
    std::string Picture;  // file name
    std::string Tag;
};

class ImageList : public Control {
public:
    ImageList(Form* owner, std::string name);
    ~ImageList() override;
    ListImage& Add(int32_t index = -1, std::string key = {}, std::string picture = {});
    ListImage& Image(int32_t index) const;  // error 35600 out of range
    ListImage& Image(std::string_view key) const;
    void Remove(int32_t index);
    void Clear();
    int32_t Count() const;
    float ImageWidth = 16, ImageHeight = 16;
    bool HasTabIndex() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace forms
