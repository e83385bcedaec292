/*
 * Tests NodeList, a fixed-capacity array of GameNode pointers with a count that deletes the nodes
 * it holds. Counted records its id in a shared vector when it is destroyed, so a test can see
 * which nodes were deleted and how many times. The fixture's destructor calls deleteAll so that
 * leftover nodes are freed while the deleted vector, a member, is still alive.
 */
#include "objects/node_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/game_node.h"

namespace {

/// Counts its own deletions, so a test can see that a list deletes each node exactly once.
class Counted : public GameNode {
 public:
  Counted(int id, std::vector<int>* deleted) : id(id), deleted(deleted) {}
  // The vector pointer must stay valid until deletion. This holds because the fixture runs
  // deleteAll in its destructor body, before its members are destroyed.
  ~Counted() override { deleted->push_back(id); }
  int id;
  std::vector<int>* deleted;
};

struct ListFixture : testing::Test {
  ~ListFixture() override { list.deleteAll(); }
  Counted* make(int id) { return new Counted(id, &deleted); }
  // The static_cast is valid only because this fixture adds nothing but Counted nodes.
  int idAt(int index) const { return static_cast<Counted*>(list.nodes[index])->id; }
  NodeList list;
  std::vector<int> deleted;
};

TEST_F(ListFixture, HoldsAtMost1023Nodes) {
  // add returns 0 while there is room and 1 once 1023 nodes are held.
  for (int i = 0; i < 1022; ++i) ASSERT_EQ(list.add(make(i)), 0);
  EXPECT_EQ(list.add(make(1022)), 0);  // 1,022 held: one more fits
  Counted* refused = make(1023);
  EXPECT_EQ(list.add(refused), 1);  // 1,023 held: full
  EXPECT_EQ(list.count, 1023);
  delete refused;  // refused nodes stay with the caller
  // The refused node's record is dropped, so the size check counts only what deleteAll deletes.
  deleted.clear();
  list.deleteAll();
  EXPECT_EQ(deleted.size(), 1023u);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.nodes[0], nullptr);
}

TEST_F(ListFixture, RemovalMovesTheLastNodeIntoTheGapAndDeletesOnce) {
  struct Case {
    int removeIndex;
    std::vector<int> left;
    int result;
  };
  // Removing index 0 from [0,1,2] moves the last node, 2, into the gap and gives [2,1]. Indices 3
  // and -1 are out of range: they return 1 and delete nothing.
  const Case cases[] = {
      {0, {2, 1}, 0}, {1, {0, 2}, 0}, {2, {0, 1}, 0}, {3, {0, 1, 2}, 1}, {-1, {0, 1, 2}, 1}};
  for (const Case& c : cases) {
    list.deleteAll();
    deleted.clear();
    for (int id = 0; id < 3; ++id) list.add(make(id));
    EXPECT_EQ(list.removeAt(c.removeIndex), c.result);
    ASSERT_EQ(list.count, static_cast<int>(c.left.size()));
    for (size_t k = 0; k < c.left.size(); ++k) EXPECT_EQ(idAt(static_cast<int>(k)), c.left[k]);
    EXPECT_EQ(deleted.size(), c.result == 0 ? 1u : 0u);
    // The slot just past the last node is kept null after every removal.
    EXPECT_EQ(list.nodes[list.count], nullptr);
  }
}

TEST_F(ListFixture, RemovingTheOnlyNodeLeavesTheListEmpty) {
  list.add(make(7));
  EXPECT_EQ(list.removeAt(0), 0);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(deleted, std::vector<int>{7});
  // The list is now empty, so index 0 is out of range.
  EXPECT_EQ(list.removeAt(0), 1);
  EXPECT_EQ(deleted.size(), 1u);
}

}  // namespace
