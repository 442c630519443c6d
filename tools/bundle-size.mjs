// Prints the Brotli size of each built script and stylesheet, the way the host stores them,
// next to the budgets: code and styles together, and the exercise catalog.
//   node tools/bundle-size.mjs [dist/ui]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const dir = join(process.argv[2] ?? 'dist/ui', 'assets');
let code = 0;
let catalog = 0;
for (const name of readdirSync(dir).filter((n) => /\.(js|css)$/.test(n)).sort()) {
  const size = brotliCompressSync(readFileSync(join(dir, name)), {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
  }).length;
  if (name.startsWith('catalog-')) catalog += size;
  else code += size;
  console.log(`  ${name.padEnd(48)} ${(size / 1024).toFixed(1).padStart(7)} KB`);
}
console.log(`bundle (Brotli): code and styles ${(code / 1024).toFixed(1)} KB of 80 KB; catalog ${(catalog / 1024).toFixed(1)} KB of 120 KB`);
