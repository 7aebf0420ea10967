// The page's list of code that can be on the stack while it waits (platform/web/
// WaitingFunctions.js), read from a small module as the optimizer prints it: every function on
// a path to a waiting import is found, through direct calls, the exception machinery's invoke_*
// and calls through the table; nothing else is.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { waitingFunctions, listed } = require('../../platform/web/WaitingFunctions.js');

// Table entries: 1 waits, 2 does not, both of one type; 3 is of a type nothing waiting has.
const MODULE = `(module
 (type $i32_=>_none (func (param i32)))
 (type $i32_i32_=>_none (func (param i32 i32)))
 (import "a" "a" (func $web_next_event (param i32)))
 (import "a" "b" (func $invoke_vi (param i32 i32)))
 (import "a" "c" (func $web_await_restart (result i32)))
 (table $0 4 4 funcref)
 (elem (i32.const 1) $OnBrowse\\28int\\29 $OnPaint\\28int\\29 $Pair\\28int\\2c\\20int\\29)
 (export "main" (func $main))
 (func $RunModalLoop (param $0 i32)
  (call $web_next_event
   (local.get $0)
  )
 )
 (func $OnBrowse\\28int\\29 (param $0 i32)
  (call $RunModalLoop (local.get $0))
 )
 (func $OnPaint\\28int\\29 (param $0 i32)
  (nop)
 )
 (func $Pair\\28int\\2c\\20int\\29 (param $0 i32) (param $1 i32)
  (nop)
 )
 (func $InvokesBrowse (param $0 i32)
  (call $invoke_vi
   (i32.const 1)
   (local.get $0)
  )
 )
 (func $InvokesPaint (param $0 i32)
  (call $invoke_vi
   (i32.const 2)
   (local.get $0)
  )
 )
 (func $InvokesAny (param $0 i32)
  (call $invoke_vi
   (local.get $0)
   (local.get $0)
  )
 )
 (func $CallsAnyOfOneParameter (param $0 i32)
  (call_indirect (type $i32_=>_none)
   (local.get $0)
   (i32.load offset=8
    (local.get $0)
   )
  )
 )
 (func $CallsAnyOfTwo (param $0 i32)
  (call_indirect (type $i32_i32_=>_none)
   (local.get $0)
   (local.get $0)
   (i32.load
    (local.get $0)
   )
  )
 )
 (func $Helper\\28\\29 (param $0 i32)
  (call $CallsAnyOfOneParameter
   (local.get $0)
  )
 )
 (func $main (result i32)
  (call $Helper\\28\\29
   (i32.const 0)
  )
  (call $InvokesPaint
   (i32.const 0)
  )
  (i32.const 0)
 )
)
`;

test('every function on a path to a waiting import is found, and only those', () => {
  const found = waitingFunctions(MODULE, ['web_next_event', 'web_await_restart']);
  assert.deepEqual(found.names, [
    'CallsAnyOfOneParameter',
    'Helper()',
    // A call through the exception machinery to an entry that waits, and to one it cannot tell.
    'InvokesAny',
    'InvokesBrowse',
    'OnBrowse(int)',
    'RunModalLoop',
    'main',
  ]);
  assert.deepEqual(found.waits, { web_next_event: true, web_await_restart: false });
  assert.equal(found.defined, 11);
  assert.deepEqual(found.unmatched, []);
});

test('a never-waiting pattern leaves out what it names and what only that leads to', () => {
  const found = waitingFunctions(MODULE, ['web_next_event'], ['Help*', 'Invokes*y', 'Gone*']);
  assert.deepEqual(found.names, [
    'CallsAnyOfOneParameter', 'InvokesBrowse', 'OnBrowse(int)', 'RunModalLoop']);
  // The link fails on a pattern that names nothing.
  assert.deepEqual(found.unmatched, ['Gone*']);
});

test('a module the reader cannot follow is refused, not read as waiting nowhere', () => {
  assert.throws(() => waitingFunctions(MODULE.replace('(i32.const 1)\n', '(i32.const 9)\n'),
                                       ['web_next_event']), /table entry 9/);
  const namedTable = MODULE.replace('(elem (i32.const 1)', '(elem $e (i32.const 1)');
  assert.throws(() => waitingFunctions(namedTable, ['web_next_event']), /table laid out/);
});

test('names go into the optimizer\'s list whole, or as patterns that still match them', () => {
  for (const [name, entry] of [
    ['CWnd::SendMessage(unsigned int, unsigned long, long)',
     'CWnd::SendMessage(unsigned int, unsigned long, long)'],
    ['std::__2::vector<int, std::__2::allocator<int> >::push_back(int const&)',
     'std::__2::vector<int, std::__2::allocator<int> >::push_back(int const&)'],
    ['bool operator<(CString const&, CString const&)',
     'bool operator*CString const&* CString const&*'],
    ['Row::operator->() const', 'Row::operator-* const'],
    ['a,b', 'a*b'],
  ]) {
    assert.equal(listed(name), entry, name);
  }
});
