// The order Tab visits a container's parts in: those with a tab order of
// their own take, sorted by it, the places such parts hold in the
// description; the others (tool buttons, which have none) keep theirs.
export function tabSequence(siblings) {
  const ordered = siblings.filter((p) => p.d.tab !== undefined).sort((a, b) => a.d.tab - b.d.tab);
  let next = 0;
  return siblings.map((p) => (p.d.tab !== undefined ? ordered[next++] : p));
}
