// @vitest-environment happy-dom
import { render, screen } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { MainScreen } from './main-screen';

describe('MainScreen', () => {
  it('names the program and the build it runs', () => {
    render(<MainScreen version="0.1.4" build="abc1234" />);
    expect(screen.getByRole('heading').textContent).toBe('Limberly');
    expect(screen.getByText('0.1.4 (abc1234)')).toBeTruthy();
  });
});
