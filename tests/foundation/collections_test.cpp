/*
 * Covers the list type and its storage, sorting, keyed data reached by dotted paths, number
 * updates, conversion into pooled objects, a dictionary kept in two lists, and shuffling. Most
 * tests apply a run of edits to one container and compare the final contents, so the expected
 * values depend on the order of the calls. Storage reuse is observed through element addresses,
 * and pooled objects through a record that they keep of their own life.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "foundation/collections/better_list.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/collections/dic_data.h"
#include "foundation/collections/list_conversion.h"
#include "foundation/collections/shuffle.h"
#include "foundation/collections/slow_string_dictionary.h"
#include "support/failure.h"

namespace dl {
namespace {

using testing::ElementsAre;

std::vector<int> Items(const BetterList<int>& list) {
  std::vector<int> items;
  for (const int item : list) items.push_back(item);
  return items;
}

TEST(BetterList, PassesItsOldStorageOnToOtherLists) {
  BetterList<int> first;
  first.Add(0);
  // The address of the first item identifies a storage block. The first list gives this one up
  // when its 33rd item makes it grow from 32 to 64.
  const int* const small = &first[0];
  EXPECT_EQ(first.Capacity(), 32);
  for (int i = 1; i < 40; ++i) first.Add(i);
  const int* const large = &first[0];
  EXPECT_EQ(first.Capacity(), 64);
  // ToArray leaves the list with storage of just its 40 items, so the block of 64 becomes free as
  // well. The second list picks it up once its 41 items outgrow 32.
  EXPECT_EQ(first.ToArray().size(), 40);

  BetterList<int> second;
  second.Add(0);
  EXPECT_EQ(&second[0], small);
  second.AddRange(first.ToArray(), 40);
  EXPECT_EQ(&second[0], large);
  second.AddRange(std::vector<int>(200), 200);
  EXPECT_EQ(second.Capacity(), 448);

  second.Release();
  EXPECT_THROW(second[0], ArgumentOutOfRangeException);
}

TEST(BetterList, InsertsAndRemoves) {
  BetterList<int> list;
  EXPECT_EQ(list.Pop(), std::nullopt);
  EXPECT_EQ(test::FailureOf([&] { CollectionExtensions::GetElement(list, 0); }),
            "the static data has not inited");
  list.Add(1);
  // An index past the end appends, giving 1, 4.
  list.Insert(9, 4);
  list.Insert(0, 0);
  // Inserts at 2, reading the source from index 1. Five items are asked for but two are left
  // there, so 2 and 3 go in and the 9 is skipped.
  list.InsertRange(2, 1, std::vector{9, 2, 3}, 5);
  // Removing at -1 or just past the end does nothing, whereas inserting a range past the end
  // throws.
  list.RemoveAt(-1);
  list.RemoveAt(list.size());
  EXPECT_THAT(Items(list), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THROW(list.InsertRange(6, std::vector{1}, 1), ArgumentOutOfRangeException);

  EXPECT_EQ(list.Pop(), 4);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_FALSE(list.Contains(0));
  list.Trim();
  // Trimming leaves no spare room, so the list has to grow while it is also the source being read.
  list.AddRange(list);
  EXPECT_THAT(Items(list), ElementsAre(1, 2, 3, 1, 2, 3));
  // Index 6 is past the six items and gives 1, not the last item, 3, so it is not clamped to the
  // end.
  EXPECT_EQ(CollectionExtensions::GetElement(list, 6), 1);
}

TEST(BetterList, SortsStablyAndInOnePassWhenInOrder) {
  BetterList<int> list;
  list.AddRange(std::vector{21, 32, 43, 31, 12, 11}, 6);
  int comparisons = 0;
  const auto byTens = [&](int left, int right) {
    ++comparisons;
    // Compares tens alone, so 32 and 31 are equal, as are 12 and 11, and must keep the order in
    // which they were added.
    return left / 10 - right / 10;
  };
  list.Sort(byTens);
  EXPECT_THAT(Items(list), ElementsAre(12, 11, 21, 32, 31, 43));
  comparisons = 0;
  list.Sort(byTens);
  // Six items in order have five neighbouring pairs, one comparison for each.
  EXPECT_EQ(comparisons, 5);
}

TEST(DicData, ReachesOneLevelDown) {
  DicData data;
  data.SetValue("name", "Asha");
  data.AddValue("bag.coins", 30);
  // Parts of the path after the second are dropped, so this takes 0.5 from the 30 coins. The
  // dictionary inserted next joins the coins and does not replace them.
  data.SubValue("bag.coins.ignored", 0.5);
  data.InsertDic("bag", std::map<std::string, int>{{"gems", 2}});
  data.SetList("slots", std::vector{1, 2});
  data.InsertList("slots", std::vector{"7"});
  // The third slot holds the text "7", which is read as a number for the sum and gives 8.
  data.AddValue("slots.2", std::int64_t{1});

  EXPECT_EQ(data.GetValue<std::string>("name"), "Asha");
  EXPECT_EQ(data.GetValue<double>("bag.coins"), 29.5);
  EXPECT_EQ(data.GetDicValue<std::string>("bag", "gems"), "2");
  EXPECT_EQ(data.GetListValue<int>("slots", 2), 8);
  for (const char* absent : {"age", "bag.keys", "slots.3", "slots.-1", "box.0", "name.first"}) {
    EXPECT_EQ(data.GetValue<int>(absent), std::nullopt) << absent;
  }

  // Index 3 is just past the end: setting a value does not lengthen a list, nor create one for
  // box.
  EXPECT_THROW(data.SetValue("slots.3", 1), Exception);
  EXPECT_THROW(data.SetValue("box.0", 1), Exception);
  // The smallest int has no positive counterpart, so subtracting it cannot be done by negating it
  // within an int.
  EXPECT_THROW(data.SubValue("slots.0", std::numeric_limits<int>::min()), Exception);
  EXPECT_TRUE(data.GetList("box").empty());
  EXPECT_FALSE(data.contains("box"));
}

TEST(CollectionExtensions, UpdateNumbersByTheKindOfTheAmount) {
  using namespace CollectionExtensions;
  std::map<int, std::any> counts;
  AddElement(counts, 1, 5);
  // The result takes the type of the amount: 5 minus a 64-bit 7 is stored as a 64-bit -2. A float
  // amount leaves the entry empty.
  SubElement(counts, 1, std::int64_t{7});
  EXPECT_EQ(std::any_cast<std::int64_t>(GetElement(counts, 1)), -2);
  AddElement(counts, 1, 1.0F);
  EXPECT_FALSE(counts[1].has_value());

  std::map<int, char> letters;
  for (const int key : {2, 3}) SetElement(letters, key, 'x');
  // Both keys hold x, and the first in map order is returned.
  EXPECT_EQ(GetKey(letters, 'x'), 2);
  EXPECT_EQ(GetKey(letters, 'y'), std::nullopt);
}

TEST(CollectionExtensions, ConvertIntoPooledObjects) {
  using namespace CollectionExtensions;
  struct Row : IPoolObject {
    void OnInitialize() override { story += 'I'; }
    void OnReturn() override { story += 'R'; }
    std::string story;
  };
  const std::vector<char> letters{'a', 'b', 'c'};
  const auto note = [](char letter, Row& row) { row.story += letter; };
  std::vector<std::unique_ptr<Row>> rows;

  ConvertToList(&letters, rows, note);
  // The filter lets c through with its source index, 2, and not its place in the output. It is
  // written to the first row, which now reads "a2", and the spare rows go back to the pool.
  ConvertToListWithIndex(
      &letters, rows, [](char, int index, Row& row) { row.story += std::to_string(index); },
      [](char letter, int) { return letter == 'c'; });
  ASSERT_EQ(rows.size(), 1);
  ConvertToList(&letters, rows, note);
  EXPECT_EQ(rows[0]->story, "a2a");
  // The row that held b came back from the pool: filled, returned, initialised and filled again. A
  // newly made row gets no I.
  EXPECT_EQ(rows[1]->story, "bRIb");

  std::vector<int> doubled{9};
  // The old 9 is cleared first, and a converter may add several items for one input.
  ConvertToList(&letters, doubled,
                [](char letter, auto& out) { out.insert(out.end(), 2, letter - 'a'); });
  EXPECT_THAT(doubled, ElementsAre(0, 0, 1, 1, 2, 2));
}

TEST(SlowStringDictionary, KeepsItsListsInStepWhenValuesAreMissing) {
  // Two keys start without a value. Setting d has to leave a gap for b, or removing a would shift
  // "4" to the wrong key.
  SlowStringDictionary words{{"a", "b", "c"}, {"1"}};
  EXPECT_EQ(words.Get("b"), std::nullopt);
  words.Remove("c");
  words.Set("d", "4");
  words.Remove("a");
  EXPECT_EQ(words.Get("d"), "4");
  EXPECT_THAT(words.Keys(), ElementsAre("b", "d"));
}

TEST(Shuffle, EveryOrderIsPossibleAndNullsStayPut) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) orders.insert(ArraryUtil::GetRandomList(std::vector{1, 2, 3}));
  // With six equally likely orders, the chance that 100 draws miss one is below one in ten
  // million.
  EXPECT_EQ(orders.size(), 6);

  int targets[8] = {};
  std::vector<int*> pointers{nullptr};
  for (int& target : targets) pointers.push_back(&target);
  const std::vector<int*> before = pointers;
  ToolFunc::UpsetList(pointers, 50);
  EXPECT_EQ(pointers[0], nullptr);
  EXPECT_NE(pointers, before);
  // The shuffle must neither lose nor repeat a pointer.
  EXPECT_THAT(pointers, testing::UnorderedElementsAreArray(before));
}

}  // namespace
}  // namespace dl
