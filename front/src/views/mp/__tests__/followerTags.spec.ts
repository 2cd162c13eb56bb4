import { describe, expect, it } from 'vitest'

import { tagsOfAccount } from '../components/accountScope'
import { tagNames } from '../user/user'

// Tag ids are per account: both accounts have a tag 100.
const TAGS = [
  { accountId: 1, tagId: 100, name: '22级软件技术' },
  { accountId: 1, tagId: 101, name: '学生家长' },
  { accountId: 2, tagId: 100, name: '意向考生' },
]

describe('follower tags', () => {
  it.each([
    [1, [100, 101], '22级软件技术\u00a0学生家长'],
    [2, [100], '意向考生'],
    [2, [101], ''],
    [1, [], ''],
  ])('account %i, tag ids %j → %j', (accountId, tagIds, shown) => {
    expect(tagNames(tagIds, tagsOfAccount(TAGS, accountId))).toBe(shown)
  })

  it('a missing tag list shows nothing', () => {
    expect(tagNames(null, TAGS)).toBe('')
  })
})
