// Finds in a linked page's code every function that can be on the stack while the page waits:
// those that call a waiting import, directly or through any chain of calls. The code is read as
// the optimizer prints it (wasm-opt --print), where each call's operands follow it.
//  - A call through the exception machinery, invoke_*(index, ...), calls the table entry
//    index; when that is a constant, that one function, as in nearly every call made in a try
//    block or with a destructor pending.
//  - Any other call through the table (a virtual call, a function pointer) may reach every
//    function in the table of the type it calls, and no other: the machine traps on any other.
// Functions named by a never-waiting pattern (* for any run of characters) are left out, and so
// is what only they lead to.
//   waitingFunctions(printedModule, waitingImports, neverWaiting)
//     -> { names, waits, defined, unmatched }
// names: those functions' names (as the name section gives them, unescaped); waits: for each
// waiting import, whether the code calls it; defined: how many functions the module defines;
// unmatched: the patterns that name no function.
//   listed(name) -> the name as an entry of the optimizer's list
'use strict';

const unescape = (name) => name.replace(/\\([0-9a-f]{2})/g,
                                        (_, hex) => String.fromCharCode(parseInt(hex, 16)));

// "i32 i32=>i32" from a header's (param ...) and (result ...) parts.
function signatureOf(text) {
  const params = [];
  const results = [];
  const parts = /\((param|result)(?: \$[^\s()]+)?((?: [a-z0-9]+)+)\)/g;
  for (const [, kind, types] of text.matchAll(parts)) {
    (kind === 'param' ? params : results).push(...types.trim().split(' '));
  }
  return `${params.join(' ')}=>${results.join(' ')}`;
}

// Whether a name matches a pattern in which * stands for any run of characters.
function matches(pattern, name) {
  const parts = pattern.split('*');
  if (parts.length === 1) {
    return pattern === name;
  }
  if (!name.startsWith(parts[0]) || !name.endsWith(parts[parts.length - 1])) {
    return false;
  }
  let at = parts[0].length;
  for (const part of parts.slice(1, -1)) {
    const found = name.indexOf(part, at);
    if (found < 0) {
      return false;
    }
    at = found + part.length;
  }
  return at <= name.length - parts[parts.length - 1].length;
}

function waitingFunctions(printed, waitingImports, neverWaiting = []) {
  const typeSignatures = new Map();
  const importSignatures = new Map();
  const signatures = new Map();
  const callsOf = new Map();
  let table = [];
  let calls = null;
  let pendingInvoke = null;
  for (const line of printed.split('\n')) {
    if (line.startsWith(' (')) {
      calls = null;
      let m;
      if ((m = /^ \(type (\$[^\s()]+) \(func(.*)\)\)$/.exec(line))) {
        typeSignatures.set(m[1], signatureOf(m[2]));
      } else if ((m = /^ \(import "[^"]*" "[^"]*" \(func \$([^\s()]+)(.*)\)\)$/.exec(line))) {
        importSignatures.set(unescape(m[1]), signatureOf(m[2]));
      } else if ((m = /^ \(func \$([^\s()]+)(.*)$/.exec(line))) {
        const name = unescape(m[1]);
        signatures.set(name, signatureOf(m[2]));
        calls = { direct: [], entries: [], indirect: [] };
        callsOf.set(name, calls);
      } else if ((m = /^ \(elem \(i32\.const (\d+)\)(.*)\)$/.exec(line))) {
        const offset = Number(m[1]);
        const names = m[2].trim().split(' ').map((n) => unescape(n.replace(/^\$/, '')));
        table = new Array(offset).fill(null).concat(names);
      } else if (line.startsWith(' (elem')) {
        throw new Error(`WaitingFunctions.js: a table laid out as this is not read: ${line}`);
      }
      continue;
    }
    if (!calls) {
      continue;
    }
    const text = line.trim();
    if (pendingInvoke) {
      const constant = /^\(i32\.const (\d+)\)$/.exec(text);
      if (constant) {
        calls.entries.push(Number(constant[1]));
      } else {
        calls.indirect.push(pendingInvoke);
      }
      pendingInvoke = null;
    }
    let m;
    if ((m = /^\((?:return_)?call \$([^\s()]+)/.exec(text))) {
      const callee = unescape(m[1]);
      if (callee.startsWith('invoke_') && importSignatures.has(callee)) {
        // Its first parameter is the index; the entry takes the rest.
        const [params, results] = importSignatures.get(callee).split('=>');
        pendingInvoke = `${params.split(' ').slice(1).join(' ')}=>${results}`;
      } else {
        calls.direct.push(callee);
      }
    } else if ((m = /^\((?:return_)?call_indirect(?: \$\S+)? \(type (\$[^\s()]+)\)/.exec(text))) {
      calls.indirect.push(typeSignatures.get(m[1]));
    } else if (/^\((?:return_)?call_indirect/.test(text)) {
      throw new Error(`WaitingFunctions.js: a call through the table as this is not read: ${text}`);
    }
  }
  if (pendingInvoke) {
    throw new Error('WaitingFunctions.js: the module ends inside a call');
  }

  // Callers of each function and of each signature called through the table.
  const callers = new Map();
  const tableCallers = new Map();
  const add = (map, key, caller) => {
    if (!map.has(key)) {
      map.set(key, new Set());
    }
    map.get(key).add(caller);
  };
  const waits = Object.fromEntries(waitingImports.map((name) => [name, false]));
  for (const [caller, { direct, entries, indirect }] of callsOf) {
    for (const callee of direct) {
      add(callers, callee, caller);
    }
    for (const entry of entries) {
      if (entry >= table.length || !table[entry]) {
        throw new Error(`WaitingFunctions.js: ${caller} calls table entry ${entry}, ` +
                        'which is empty');
      }
      add(callers, table[entry], caller);
    }
    for (const signature of indirect) {
      add(tableCallers, signature, caller);
    }
  }

  const inTable = new Set(table.filter((name) => name));
  const found = new Set();
  const reached = new Set();
  const pending = [];
  const isNeverWaiting = new Map();
  const unmatched = new Set(neverWaiting);
  for (const name of callsOf.keys()) {
    const pattern = neverWaiting.find((p) => matches(p, name));
    if (pattern !== undefined) {
      isNeverWaiting.set(name, true);
      unmatched.delete(pattern);
    }
  }
  for (const name of callsOf.keys()) {
    for (const pattern of unmatched) {
      if (matches(pattern, name)) {
        unmatched.delete(pattern);
      }
    }
  }
  const visit = (name) => {
    if (found.has(name) || isNeverWaiting.has(name)) {
      return;
    }
    found.add(name);
    for (const caller of callers.get(name) || []) {
      pending.push(caller);
    }
    if (!inTable.has(name)) {
      return;
    }
    const signature = signatures.get(name) || importSignatures.get(name);
    if (!reached.has(signature)) {
      reached.add(signature);
      for (const caller of tableCallers.get(signature) || []) {
        pending.push(caller);
      }
    }
  };
  for (const name of waitingImports) {
    waits[name] = callers.has(name) || inTable.has(name);
    visit(name);
  }
  while (pending.length) {
    visit(pending.pop());
  }
  const names = [...found].filter((name) => callsOf.has(name)).sort();
  return { names, waits, defined: callsOf.size, unmatched: [...unmatched] };
}

// A name as the optimizer's list reads it: it splits the list at commas outside brackets, so a
// name whose brackets do not pair up (an operator<, say) becomes a pattern without them, which
// matches it and perhaps a few more: more code made able to suspend, never less.
function listed(name) {
  let depth = 0;
  let paired = true;
  for (const c of name) {
    depth += '(<[{'.includes(c) ? 1 : ')>]}'.includes(c) ? -1 : 0;
    paired = paired && depth >= 0 && !(c === ',' && depth === 0);
  }
  if (paired && depth === 0) {
    return name;
  }
  return name.replace(/[()<>[\]{},]+/g, '*');
}

module.exports = { waitingFunctions, listed };
