// A node --test reporter that lists each test as it ends, indented by its nesting: a mark, its
// name and its time, and for one that failed the error that failed it. The sums come from the
// TAP copy the caller asks for beside it.
import { inspect } from 'node:util';

export default async function* lines(source) {
  for await (const { type, data } of source) {
    if (type !== 'test:pass' && type !== 'test:fail') continue;
    const indent = '  '.repeat(data.nesting);
    const ms = data.details?.duration_ms;
    const time = ms === undefined ? '' : ` (${ms.toFixed(1)} ms)`;
    // A skipped or to-do test is given as true or as its reason.
    const aside = data.skip !== undefined ? ['skipped', data.skip]
                : data.todo !== undefined ? ['to do', data.todo] : null;
    const mark = type === 'test:fail' ? '\u2716' : aside ? '\u2013' : '\u2714';
    const note = !aside ? '' : ` # ${aside[0]}${aside[1] === true ? '' : `: ${aside[1]}`}`;
    yield `${indent}${mark} ${data.name}${time}${note}\n`;
    if (type === 'test:fail') {
      const error = data.details?.error?.cause ?? data.details?.error;
      yield `${inspect(error, { depth: 4 }).replace(/^/gm, `${indent}  `)}\n`;
    }
  }
}
